// Choosing and loading Qt's German translation.
#include "QtUebersetzung.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

// Ranks the translation files that exist and then loads the first one Qt accepts. The ranking only
// looks at the files' presence and dates, so a damaged file is found out at loading, where the
// next candidate gets its turn.
QStringList QtDeutschKandidaten(const QString &ASystemDatei, const QString &AEigeneDatei)
{
    const QFileInfo system(ASystemDatei);
    const QFileInfo eigene(AEigeneDatei);
    QStringList kandidaten;
    if (system.isFile())
        kandidaten.append(system.filePath());
    if (eigene.isFile()) {
        // Strictly newer: with equal times the system's copy stays first.
        if (system.isFile() && eigene.lastModified() > system.lastModified())
            kandidaten.prepend(eigene.filePath());
        else
            kandidaten.append(eigene.filePath());
    }
    return kandidaten;
}

QString QtDeutschLaden(QTranslator &ATranslator, const QString &AProgrammOrdner, const QString &AQtOrdner)
{
    const QString name = QString::fromLatin1(QtDeutschDatei);
    for (const QString &datei : QtDeutschKandidaten(QDir(AQtOrdner).filePath(name), QDir(AProgrammOrdner).filePath(name))) {
        if (ATranslator.load(datei))
            return datei;
    }
    return {};
}
