// Which WAV files the cue player accepts, and the samples it hands to the sound output.
#include "WavFormat.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// WAV numbers are little-endian whatever the host is: 0x1234 becomes the bytes 34 12.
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

// Builds a WAV file in memory: RIFF header, a 16-byte fmt chunk, optionally a LIST chunk, then
// data. For 16-bit mono the fmt fields give 44100 bytes per second and 2 bytes per frame.
QByteArray wav(quint16 format, quint16 bits, const QByteArray &samples, bool withList = false, quint16 channels = 1)
{
    QByteArray fmt = le16(format) + le16(channels) + le32(22050) + le32(22050 * channels * bits / 8) +
                     le16(channels * bits / 8) + le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt;
    // The chunk declares 3 bytes but takes up 4. A reader that moved on by 3 would land on the
    // padding byte and miss the data chunk.
    if (withList)
        body += QByteArray("LIST") + le32(3) + QByteArray("abc\0", 4); // odd size, padded
    body += QByteArray("data") + le32(quint32(samples.size())) + samples;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Fills the data with bytes of value 1. A plain 0 as third argument also picks this overload,
// since an integer conversion ranks above building a QByteArray.
QByteArray wav(quint16 format, quint16 bits, quint32 dataBytes)
{
    return wav(format, bits, QByteArray(int(dataBytes), '\x01'));
}

TEST(DecodePcmWav, SixteenBitSamplesComeOutAsTheyAre)
{
    const auto cue = DecodePcmWav(wav(1, 16, le16(0x1234) + le16(0x8000) + le16(0x7FFF), true, 1));
    ASSERT_TRUE(cue) << "other chunks, padded to even size, are skipped";
    EXPECT_EQ(cue->rate, 22050u);
    EXPECT_EQ(cue->channels, 1);
    EXPECT_EQ(cue->samples, (std::vector<std::int16_t>{0x1234, -32768, 32767}));
}

TEST(DecodePcmWav, EightBitSamplesAreCentredAndWidened)
{
    // Eight-bit samples are unsigned with 0x80 as silence, so each becomes (v - 128) * 256: 0x40
    // gives -64 * 256. The explicit length is needed because the data starts with a zero byte.
    const auto cue = DecodePcmWav(wav(1, 8, QByteArray("\x00\x80\xFF\x40", 4), false, 2));
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->channels, 2);
    EXPECT_EQ(cue->samples, (std::vector<std::int16_t>{-32768, 0, 127 * 256, -64 * 256}));
}

TEST(DecodePcmWav, ACutDataChunkPlaysItsWholeFrames)
{
    // The header still declares 8 data bytes while 5 remain. Rounded down to 4-byte frames that
    // leaves 4 bytes, the samples 1 and 2.
    QByteArray bytes = wav(1, 16, le16(1) + le16(2) + le16(3) + le16(4), false, 2);
    bytes.chop(3); // one whole stereo frame and a half sample are left
    const auto cue = DecodePcmWav(bytes);
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(DecodePcmWav, RefusesWhatWouldNeverPlay)
{
    const QByteArray good = wav(1, 16, 100);
    // Each case breaks one thing: the 24-bit data holds 33 whole frames and the three-channel data
    // two, so their format is what gets refused. Cutting at 20 bytes leaves the fmt chunk's header
    // without its content.
    const struct {
        const char *why;
        QByteArray bytes;
    } cases[] = {
        {"empty file", {}},
        {"truncated header", good.left(20)},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"float samples", wav(3, 32, 100)},
        {"24-bit PCM", wav(1, 24, 99)},
        {"three channels", wav(1, 16, QByteArray(12, '\x01'), false, 3)},
        {"no samples", wav(1, 16, 0)},
        {"less than one frame", wav(1, 16, QByteArray(1, '\x01'))},
        {"no data chunk", good.left(good.indexOf("data"))},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(DecodePcmWav(c.bytes)) << c.why;
}

} // namespace
