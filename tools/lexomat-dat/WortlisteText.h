// The text form of a word list, for people who write lists: UTF-8, the title on the first line,
// then one entry a line as word, TAB, hint. Converts between that form and TDaten.
#pragma once

#include "DatenC.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

struct WordList {
    QString title;
    QStringList entries; // word, U+000B, hint
};

// A result or the message that says what is wrong; the message names the line or entry.
template <typename T>
struct Checked {
    T value{};
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reads the text form. Skips blank lines without a TAB; refuses any other line without a TAB, a
// character that a data file cannot hold (saying why), and a record over 255 bytes.
Checked<WordList> parseWordListText(QByteArrayView utf8);

// Writes the text form of a loaded list, which parseWordListText reads back to the same list.
// Refuses a blank title, and an entry without a separator or with a character the text form
// cannot hold (TAB, line break, another control character), naming the entry.
Checked<QByteArray> wordListToText(const TDaten &daten);
// The same for a list in memory (entries as word, U+000B, hint).
Checked<QByteArray> wordListToText(const WordList &list);

// One JSON object: {"entries": [...], "error": bool, "title": "..."}, handed to write piece by
// piece, so that a list of millions of entries is never held a second time as JSON.
void writeWordListJson(TDaten &daten, const std::function<void(const QByteArray &)> &write);
