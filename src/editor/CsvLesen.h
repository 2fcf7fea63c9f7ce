// Reading a table that a spreadsheet saved as CSV: its encoding (UTF-8 or Windows-1252) and its
// separator (comma or semicolon) found from the bytes, fields in double quotes as RFC 4180 has
// them (a separator, a line break or a doubled quote inside).
#pragma once

#include "ListenEintrag.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

struct CsvTabelle {
    enum class Kodierung { Utf8, Windows1252 };

    QList<QStringList> zeilen; // in the file's order; row n of the spreadsheet is zeilen[n - 1]
    QChar trenner;             // ',' or ';'
    Kodierung kodierung = Kodierung::Utf8;
};

struct CsvErgebnis {
    CsvTabelle tabelle;
    QString fehler; // names the row ("Zeile 3: ...") or says there is none; empty when the file could be read
    bool ok() const { return fehler.isEmpty(); }
};

// Text that is valid UTF-8 (with or without its byte order mark) is read as UTF-8, anything else as
// Windows-1252. The separator is the one of the two that splits the first rows holding text into
// the same number of fields each, read by the rules below; where both or neither do, the one that
// splits more of them, a semicolon (as German spreadsheets write) on a tie. A quote opens a quoted
// field only at the field's start. A row that ends inside a quoted field, or has text after a
// field's closing quote, is refused by its number; a file without a row that holds text, as such.
CsvErgebnis csvLesen(QByteArrayView bytes);

// The name of an encoding as the preview shows it: "UTF-8", "Windows-1252".
QString kodierungsName(CsvTabelle::Kodierung kodierung);

struct CsvEintraegeErgebnis {
    ListenEintraege eintraege;
    QString fehler; // names the row, or says there is none
    bool ok() const { return fehler.isEmpty(); }
};

// The entries of a table: the first field of a row is the word, the second its hint, both without
// the spaces around them. Blank rows are passed over, and with ersteZeileUeberschrift the first
// row too. A row whose third or later field holds text is refused by its number, a table with no
// row left (only the headings) as such.
CsvEintraegeErgebnis csvEintraege(const CsvTabelle &tabelle, bool ersteZeileUeberschrift);

// Whether the first row looks like the headings "Wort" and "Hinweis" rather than an entry.
bool siehtAusWieUeberschrift(const CsvTabelle &tabelle);
