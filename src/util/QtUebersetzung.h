// Qt's own German texts (message box buttons, the font dialog, key names in menus). The game
// ships a copy of Qt's translation beside the program, so that it speaks German whether or not
// the system has Qt's translations installed; the system's copy is taken when it is there and
// at least as new, since it belongs to the Qt the program runs with.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The file name of Qt's German translation, beside the program and in Qt's folder.
inline constexpr char QtDeutschDatei[] = "qtbase_de.qm";

// The copies worth trying, best first: the system's (`ASystemDatei`) before the game's own
// (`AEigeneDatei`) unless the game's own is newer; a file that is not there is left out.
QStringList QtDeutschKandidaten(const QString &ASystemDatei, const QString &AEigeneDatei);

// Loads the first candidate that Qt can read into `ATranslator`; the path it loaded, or empty.
QString QtDeutschLaden(QTranslator &ATranslator, const QString &AProgrammOrdner, const QString &AQtOrdner);
