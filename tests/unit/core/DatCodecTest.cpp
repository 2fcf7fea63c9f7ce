// The text codec of word data files: Windows-1252 plus the DOS umlaut repair, and its inverse.
#include "DatCodec.h"

#include <gtest/gtest.h>

namespace {

QString decodeByte(unsigned char byte)
{
    const char c = static_cast<char>(byte);
    return DatCodec::decode(QByteArrayView(&c, 1));
}

// Bytes with a reading of their own: the repaired umlauts, Windows-1252's specials, undefined ones.
TEST(DatCodec, DecodesRepairedUmlautsWindows1252AndUndefinedBytes)
{
    const struct {
        unsigned char byte;
        char16_t expected;
    } cases[] = {
        {0x8E, u'Ä'}, {0x99, u'Ö'}, {0x9A, u'Ü'}, {0x84, u'ä'}, {0x94, u'ö'}, {0x81, u'ü'},
        {0xE1, u'ß'}, {0x80, u'€'}, {0xE4, u'ä'}, {0xC4, u'Ä'}, {0xDF, u'ß'}, {0x9F, u'Ÿ'},
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}, {0x41, u'A'}, {0x0B, 0x000B},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeByte(c.byte), QString(QChar(c.expected))) << "byte " << int(c.byte);
}

// Whatever can be encoded reads back as itself, for every byte that has a character of its own.
TEST(DatCodec, EncodingIsTheInverseOfDecodingWhereverItIsAllowed)
{
    for (int b = 1; b < 256; ++b) {
        const QString decoded = decodeByte(static_cast<unsigned char>(b));
        ASSERT_TRUE(DatCodec::canEncode(decoded[0])) << "byte " << b;
        EXPECT_EQ(DatCodec::decode(DatCodec::encode(decoded)), decoded) << "byte " << b;
    }
}

// Characters that would not read back unchanged are refused, so no save can alter a list.
TEST(DatCodec, RefusesCharactersThatDoNotReadBack)
{
    for (const char16_t c : {u'\0', u'Ž', u'™', u'š', u'„', u'”', char16_t(0x0081), u'á', u'中', u'Ω'})
        EXPECT_FALSE(DatCodec::canEncode(QChar(c))) << "U+" << std::hex << int(c);
    EXPECT_EQ(DatCodec::firstUnencodable(u"Café á"), 5);
    EXPECT_EQ(DatCodec::firstUnencodable(u"Größe €5"), -1);
}

} // namespace
