// Which WAV files the cue player accepts before handing them to Qt.
#include "WavFormat.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray wav(quint16 format, quint16 bits, quint32 dataBytes, bool withList = false)
{
    QByteArray fmt = le16(format) + le16(1) + le32(44100) + le32(44100 * bits / 8) + le16(bits / 8) + le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt;
    if (withList)
        body += QByteArray("LIST") + le32(3) + QByteArray("abc\0", 4); // odd size, padded
    body += QByteArray("data") + le32(dataBytes) + QByteArray(int(dataBytes), '\x01');
    return "RIFF" + le32(quint32(body.size())) + body;
}

TEST(IsPlayablePcmWav, AcceptsEightAndSixteenBitPcm)
{
    EXPECT_TRUE(IsPlayablePcmWav(wav(1, 16, 100)));
    EXPECT_TRUE(IsPlayablePcmWav(wav(1, 8, 100)));
    EXPECT_TRUE(IsPlayablePcmWav(wav(1, 16, 100, true))) << "other chunks, padded to even size, are skipped";
}

TEST(IsPlayablePcmWav, RefusesWhatWouldNeverPlay)
{
    const QByteArray good = wav(1, 16, 100);
    const struct {
        const char *why;
        QByteArray bytes;
    } cases[] = {
        {"empty file", {}},
        {"truncated header", good.left(20)},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"float samples", wav(3, 32, 100)},
        {"24-bit PCM", wav(1, 24, 99)},
        {"no samples", wav(1, 16, 0)},
        {"no data chunk", good.left(good.indexOf("data"))},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(IsPlayablePcmWav(c.bytes)) << c.why;
}

} // namespace
