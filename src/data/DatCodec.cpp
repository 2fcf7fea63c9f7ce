// Decoding and encoding tables of the word data file text.
#include "DatCodec.h"

#include "Cp1252.h"

#include <array>

namespace DatCodec {
namespace {

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = Cp1252::charOf(static_cast<unsigned char>(b));
    // Word lists written in DOS code page 437 or 850 keep their umlauts.
    table[0x8E] = u'Ä';
    table[0x99] = u'Ö';
    table[0x9A] = u'Ü';
    table[0x84] = u'ä';
    table[0x94] = u'ö';
    table[0x81] = u'ü';
    table[0xE1] = u'ß';
    return table;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

// The byte that reads back as c, or 0 when none does.
unsigned char encodeChar(char16_t c)
{
    const std::optional<unsigned char> byte = Cp1252::byteOf(c);
    return byte && kDecode[*byte] == c && c != 0 ? *byte : 0;
}

} // namespace

std::optional<QChar> readsBackAs(QChar c)
{
    const std::optional<unsigned char> byte = Cp1252::byteOf(c.unicode());
    if (!byte || kDecode[*byte] == c.unicode())
        return std::nullopt;
    return QChar(kDecode[*byte]);
}

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(kDecode[static_cast<unsigned char>(byte)]);
    return text;
}

bool canEncode(QChar c)
{
    return encodeChar(c.unicode()) != 0;
}

qsizetype firstUnencodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!canEncode(text[i]))
            return i;
    }
    return -1;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(encodeChar(text[i].unicode()));
    return bytes;
}

} // namespace DatCodec
