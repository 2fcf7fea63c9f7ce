// What the Help menu hands out: the info box text, the maker's addresses (build settings) and the
// updater's hand-off file. No windows here; the menu itself is THilfeMenu.
#pragma once

#include "Schrift.h"

#include <QByteArray>
#include <QString>

namespace Hilfe {

// The file names beside the program and in the temporary folder.
inline constexpr char Aenderungen[] = "History.txt";
inline constexpr char UebergabeDatei[] = "Lexomat.cfg";
// The updater: "Neulader", with the system's extension for programs.
QString Neulader();

QString Homepage();
// The donation page: the site of `AHomepage` with the path "/spenden.htm".
QString Spendenseite(const QString &AHomepage = Homepage());
// "mailto:" with the maker's address and the program's name and version as the subject,
// percent-encoded as an address must be.
QString MailLink();

// The info box: program, purpose, ten lines about the makers, and what it was made with
// (`AEntwicklung`, e.g. "C++20 und Qt 6.4.2"), the lines joined by CR LF.
QString InfoText(const QString &AEntwicklung);
// What this program was made with: the language and the Qt version it runs on.
QString Entwicklung();

// The five lines for the updater, each ending in CR LF, in Windows-1252 ('?' for a character it
// lacks): the program's name and version, the main window's caption, the program's path, the
// hand-off key's name and the current text font as "size name".
QByteArray UebergabeInhalt(const QString &ACaption, const QString &AProgrammPfad, const TSchrift &ASchrift);

} // namespace Hilfe
