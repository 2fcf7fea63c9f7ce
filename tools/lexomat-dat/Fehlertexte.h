// German texts for what the system and the file checks report, so that lexomat-dat speaks German
// whatever the user's locale (the C library's own texts are English there).
#pragma once

#include "regular_file.h"

#include <QString>

// The text of a system error code (errno on POSIX, GetLastError on Windows): a file that is not
// there reads "Datei nicht gefunden".
QString systemFehler(int AFehler);

// "ist ein Ordner".
QString ordnerFehler();

// Why a file cannot be read as a data file, e.g. "ist ein Ordner".
QString dateiFehler(const platform::FileFailure &AFehler);
