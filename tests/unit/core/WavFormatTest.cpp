// Which WAV files the cue player accepts, and the samples it hands to the sound output.
#include "WavFormat.h"

#include <QtEndian>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The bytes come out least significant first on any host, as WAV stores its numbers: 0x1234 gives
// 34 12.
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

// Builds a whole file with the plain 16-byte "fmt " chunk. The samples go in as raw bytes that
// need not fit the format, so a test can also describe a file that must be refused.
QByteArray wav(quint16 format, quint16 bits, const QByteArray &samples, bool withList = false, quint16 channels = 1)
{
    // Bytes per second and bytes per frame follow from channels and bits: 16-bit stereo gives 2 *
    // 16 / 8 = 4 bytes a frame. The division is whole, so 4-bit mono states a frame of 0 bytes.
    QByteArray fmt = le16(format) + le16(channels) + le32(22050) + le32(22050 * channels * bits / 8) +
                     le16(channels * bits / 8) + le16(bits);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt;
    // The stated size is 3 though 4 bytes follow, since RIFF leaves the pad byte out of a chunk's
    // size. A reader that moves on by 3 lands on the pad and misses "data".
    if (withList)
        body += QByteArray("LIST") + le32(3) + QByteArray("abc\0", 4); // odd size, padded
    body += QByteArray("data") + le32(quint32(samples.size())) + samples;
    // The RIFF size counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size
    // itself.
    return "RIFF" + le32(quint32(body.size())) + body;
}

// The extensible format as sox writes it: a 40-byte "fmt " chunk whose GUID names the sample
// format `subFormat`.
QByteArray extensible(quint16 subFormat, quint16 bits, const QByteArray &samples,
                      const char *guidTail = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71",
                      quint32 rate = 48000)
{
    // The 22 counts the bytes after it: 2 for the bits, 4 from le32(4), 2 for subFormat and 14 for
    // the tail. The tail needs its length spelled out because it starts with a zero byte.
    const QByteArray fmt = le16(0xFFFE) + le16(1) + le32(rate) + le32(rate * bits / 8) + le16(bits / 8) + le16(bits) +
                           le16(22) + le16(bits) + le32(4) + le16(subFormat) + QByteArray(guidTail, 14);
    const QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmt.size())) + fmt + QByteArray("data") +
                            le32(quint32(samples.size())) + samples;
    return "RIFF" + le32(quint32(body.size())) + body;
}

QByteArray f32(float v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray f64(double v)
{
    QByteArray b(8, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// An integer as third argument picks this overload, even a literal 0, because an integer
// conversion ranks above making a QByteArray from a null pointer.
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
    const auto cue = DecodePcmWav(wav(1, 8, QByteArray("\x00\x80\xFF\x40", 4), false, 2));
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->channels, 2);
    // Each unsigned byte less 128, times 256: 0x40 is 64 - 128 = -64. The highest byte therefore
    // gives 32512, not 32767.
    EXPECT_EQ(cue->samples, (std::vector<std::int16_t>{-32768, 0, 127 * 256, -64 * 256}));
}

TEST(DecodePcmWav, ACutDataChunkPlaysItsWholeFrames)
{
    // The data chunk still states 8 bytes after the cut, while only 5 are there.
    QByteArray bytes = wav(1, 16, le16(1) + le16(2) + le16(3) + le16(4), false, 2);
    bytes.chop(3); // one whole stereo frame and a half sample are left
    const auto cue = DecodePcmWav(bytes);
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->samples, (std::vector<std::int16_t>{1, 2}));
}

// Every sample format the system plays comes out as signed 16 bits: wider integers keep their top
// 16 bits, floating-point samples are scaled to full scale and clipped beyond it.
TEST(DecodePcmWav, WiderAndFloatingPointSamplesAreNarrowed)
{
    const struct {
        const char *what;
        QByteArray bytes;
        // Integers lose their low bits by rounding down, so 24-bit -1 stays -1. Floats scale by
        // 32767 and round to nearest: 0.5 gives 16383.5, so 16384, and -1.0 gives -32767. NaN
        // becomes silence.
        std::vector<std::int16_t> samples;
    } cases[] = {
        {"24-bit PCM", wav(1, 24, QByteArray("\x56\x34\x12\x00\x00\x80\xFF\xFF\x7F\xFF\xFF\xFF", 12)),
         {0x1234, -32768, 32767, -1}},
        {"32-bit PCM", wav(1, 32, le32(0x12345678) + le32(0x80000000) + le32(0x7FFFFFFF)), {0x1234, -32768, 32767}},
        {"32-bit float", wav(3, 32, f32(0.5f) + f32(-1.0f) + f32(2.0f) + f32(-3.0f) + f32(std::nanf(""))),
         {16384, -32767, 32767, -32767, 0}},
        {"64-bit float", wav(3, 64, f64(0.25) + f64(-0.25)), {8192, -8192}},
        {"extensible 16-bit PCM", extensible(1, 16, le16(0x1234) + le16(0x8000)), {0x1234, -32768}},
        {"extensible 24-bit PCM", extensible(1, 24, QByteArray("\x56\x34\x12\x00\x00\x80", 6)), {0x1234, -32768}},
        {"extensible 32-bit float", extensible(3, 32, f32(0.5f) + f32(-0.5f)), {16384, -16384}},
    };
    for (const auto &c : cases) {
        const auto cue = DecodePcmWav(c.bytes);
        ASSERT_TRUE(cue) << c.what;
        EXPECT_EQ(cue->channels, 1) << c.what;
        EXPECT_EQ(cue->samples, c.samples) << c.what;
    }
}

// The rate is handed on as the file states it, whatever common rate that is.
TEST(DecodePcmWav, AnyCommonRateIsKept)
{
    for (const quint32 rate : {8000u, 11025u, 22050u, 44100u, 48000u, 96000u, 192000u}) {
        // Six bytes make two 24-bit mono frames. The default GUID tail is repeated only because
        // the rate comes after it.
        const auto cue = DecodePcmWav(extensible(1, 24, QByteArray(6, '\x01'), "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", rate));
        ASSERT_TRUE(cue) << rate;
        EXPECT_EQ(cue->rate, rate);
    }
}

TEST(DecodePcmWav, RefusesWhatWouldNeverPlay)
{
    // The source of the damaged copies below: its first 20 bytes end right after the "fmt "
    // chunk's own header, before any format field.
    const QByteArray good = wav(1, 16, 100);
    const struct {
        const char *why;
        QByteArray bytes;
    } cases[] = {
        {"empty file", {}},
        {"truncated header", good.left(20)},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"12-bit PCM", wav(1, 12, 99)},
        {"16-bit float", wav(3, 16, 100)},
        {"compressed samples", wav(2, 4, 100)},
        {"extensible, compressed", extensible(2, 16, QByteArray(4, '\x01'))},
        {"extensible, not a WAVE GUID", extensible(1, 16, QByteArray(4, '\x01'), "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x72")},
        {"extensible, fmt chunk too short", wav(0xFFFE, 16, 100)},
        {"three channels", wav(1, 16, QByteArray(12, '\x01'), false, 3)},
        {"no samples", wav(1, 16, 0)},
        {"less than one frame", wav(1, 16, QByteArray(1, '\x01'))},
        {"no data chunk", good.left(good.indexOf("data"))},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(DecodePcmWav(c.bytes)) << c.why;
}

} // namespace
