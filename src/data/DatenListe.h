// Finding the data files of a folder and naming them by title, as the data file chooser lists them.
#pragma once

#include "DatenC.h"

#include <QString>
#include <QStringList>

// Full paths of every file matching *.dat (any case; hidden ones too; folders never) in AOrdner,
// sorted case-insensitively in the user's locale.
QStringList DatenDateienSuchen(const QString &AOrdner);

// The data files of the program's Daten folder and of the player's own, sorted together by file
// name as above. Where both hold a file of the same name, the player's one is listed instead.
QStringList DatenDateienSuchen(const QString &AProgrammOrdner, const QString &ASpielerOrdner);

// The folder of the player's own word lists (platform::ownListsFolder), with '/' as separator;
// empty when the system names none.
QString SpielerDatenOrdner();

// Reads the title of APfad into ADaten and gives its list line: "Titel | (datei.dat)".
// Raises the data set's I/O errors.
QString DatenTitelZeile(TDaten &ADaten, const QString &APfad);

// The same entry as a screen reader reads it, without the punctuation: "Tiere, Datei tiere.dat".
QString DatenTitelAnsage(const QString &ATitel, const QString &APfad);
