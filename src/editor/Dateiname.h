// The file name of a word list made from its title, so that the player never has to invent one.
#pragma once

#include <QString>

// "Meine Tiere" gives "Meine Tiere.dat". Umlauts and other letters stay; what a file name cannot
// hold on Windows or Linux is replaced by "_": the characters < > : " / \ | ? * and control
// characters, a leading dot (a hidden file), trailing dots and spaces, and the names that
// Windows keeps for devices (CON, NUL, COM1, ...). A blank title gives "Wortliste.dat"; a long
// one is cut to MaxNamensLaenge characters before the extension.
QString dateinameAusTitel(const QString &titel);

inline constexpr int MaxNamensLaenge = 100;
