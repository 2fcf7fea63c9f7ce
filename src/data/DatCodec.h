// The 8-bit text of word data files: Windows-1252 with seven DOS umlaut bytes read as umlauts.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace DatCodec {

// Decodes record text (no zero bytes) through a 256-entry table that already holds the umlaut
// repair: 0x8E 0x99 0x9A 0x84 0x94 0x81 0xE1 read as Ä Ö Ü ä ö ü ß.
QString decode(QByteArrayView bytes);

// A character can be written only when some byte reads back as exactly that character, so
// that writing and reading a text gives the same text. That rules out everything outside
// Windows-1252, NUL (it ends a record on reading) and the seven characters the repair replaces.
bool canEncode(QChar c);

// The character that c's Windows-1252 byte reads back as when that is another one (one of the
// seven the umlaut repair replaces: á reads back as ß); nullopt for every other character.
std::optional<QChar> readsBackAs(QChar c);

// Index of the first character that canEncode refuses, or -1 when the whole text can be written.
qsizetype firstUnencodable(QStringView text);

// Encodes a text that firstUnencodable accepts, one byte per character.
QByteArray encode(QStringView text);

} // namespace DatCodec
