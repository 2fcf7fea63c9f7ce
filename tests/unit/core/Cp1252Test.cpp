// The one Windows-1252 decoder and encoder: the character of every byte, the byte of every character
// the code page has, '?' for the others.
#include "Cp1252.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Texts as Windows converts them without a best fit: one '?' for a character the code page lacks,
// also when it takes two UTF-16 units.
TEST(Cp1252, EncodesLikeWindows)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Lexomat V1.01"), "Lexomat V1.01"},
        {QStringLiteral("Wörter ß Ä"), "W\xF6rter \xDF \xC4"},
        {QStringLiteral("Preis €"), "Preis \x80"},
        {QStringLiteral("„Zitat“"), "\x84Zitat\x93"},
        {QStringLiteral("Łódź"), "?\xF3" "d?"},
        {QString::fromUtf8("Spiel \xF0\x9F\x98\x80!"), "Spiel ?!"},
        {QString(QChar(0xD83D)) + u'a', "?a"}, // half a pair alone
        {QString(QChar(0x0080)), "?"},          // no byte stands for it: 0x80 is the euro sign
        {QString(QChar(0x0081)) + QChar(0x008D) + QChar(0x009D), "\x81\x8D\x9D"}, // undefined bytes
    };
    for (const auto &[text, bytes] : cases)
        EXPECT_EQ(Cp1252::encode(text), bytes) << text.toStdString();
}

// Every byte has exactly the character of the table, and that character gives the byte back; a
// text of all 256 bytes decodes byte by byte and encodes back to the same bytes.
TEST(Cp1252, EveryByteAndItsCharacterMapToEachOther)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b) {
        const char16_t c = (b >= 0x80 && b < 0xA0) ? Cp1252::High[b - 0x80] : char16_t(b);
        EXPECT_EQ(Cp1252::charOf(static_cast<unsigned char>(b)), c) << "byte " << b;
        EXPECT_EQ(Cp1252::byteOf(c), std::optional<unsigned char>(b)) << "byte " << b;
        alle += char(b);
    }
    const QString text = Cp1252::decode(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(Cp1252::encode(text), alle);
    for (const char16_t c : {u'\u0100', u'\u20AD', u'\uFFFD', char16_t(0x0080), char16_t(0x009F)})
        EXPECT_EQ(Cp1252::byteOf(c), std::nullopt) << "U+" << std::hex << int(c);
}

} // namespace
