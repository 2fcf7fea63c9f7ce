// Finding the data files of a folder and naming them by title, as the data file chooser lists them.
#pragma once

#include "DatenC.h"

#include <QString>
#include <QStringList>

// Full paths of every file matching *.dat (any case; hidden ones too; folders never) in AOrdner,
// sorted case-insensitively in the user's locale.
QStringList DatenDateienSuchen(const QString &AOrdner);

// Reads APfad into ADaten and gives its list line: "Titel | (datei.dat)".
// Raises the data set's I/O errors.
QString DatenTitelZeile(TDaten &ADaten, const QString &APfad);
