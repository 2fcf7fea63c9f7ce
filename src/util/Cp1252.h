// Windows-1252, the 8-bit code page of German Windows: the one table of its bytes 0x80..0x9F, and
// the one decoder and encoder. Every other byte stands for the code point of its own value.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace Cp1252 {

// The characters of the bytes 0x80..0x9F; the five undefined bytes keep their own value.
inline constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of a byte.
constexpr char16_t charOf(unsigned char b)
{
    return (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : char16_t(b);
}

// The byte of a character; none when the code page has no byte for it.
constexpr std::optional<unsigned char> byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t b = 0; b < High.size(); ++b) {
        if (High[b] == c)
            return static_cast<unsigned char>(0x80 + b);
    }
    return std::nullopt;
}

// A text in Windows-1252, '?' for a character the code page lacks (as Windows' own conversion
// does without a best fit); a surrogate pair is one character.
QByteArray encode(QStringView text);

// The text of bytes in Windows-1252: one character a byte.
QString decode(QByteArrayView bytes);

} // namespace Cp1252
