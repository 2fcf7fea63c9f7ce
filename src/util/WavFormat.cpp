// A RIFF walk over the chunks of a WAV file; the samples come out as signed 16-bit, so that
// every cue output plays one kind of sample.
#include "WavFormat.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The highest rate the sound servers take (8 x 48 kHz).
constexpr quint32 MaxRate = 384000;

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
// The extensible format names its sample format by a GUID whose first two bytes are the format
// tag; the other fourteen are the same for every tag.
constexpr char ExtensibleGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

enum class SampleKind { Integer, Float };

struct SampleFormat {
    SampleKind kind = SampleKind::Integer;
    int bytes = 0; // a sample's container
};

// The sample format a "fmt " chunk describes, when it is one this decoder reads.
std::optional<SampleFormat> ReadSampleFormat(const char *AFmt, quint32 ASize)
{
    quint16 format = qFromLittleEndian<quint16>(AFmt);
    const quint16 bits = qFromLittleEndian<quint16>(AFmt + 14);
    if (format == FormatExtensible) {
        if (ASize < 40 || qFromLittleEndian<quint16>(AFmt + 16) < 22 ||
            std::memcmp(AFmt + 26, ExtensibleGuidTail, sizeof ExtensibleGuidTail - 1) != 0)
            return std::nullopt;
        format = qFromLittleEndian<quint16>(AFmt + 24);
    }
    if (format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
        return SampleFormat{SampleKind::Integer, bits / 8};
    if (format == FormatFloat && (bits == 32 || bits == 64))
        return SampleFormat{SampleKind::Float, bits / 8};
    return std::nullopt;
}

qint16 FromFloat(double AValue)
{
    // NaN counts as silence; everything beyond full scale is clipped.
    const double value = std::isnan(AValue) ? 0.0 : std::clamp(AValue, -1.0, 1.0);
    return qint16(std::lround(value * 32767.0));
}

// One sample, widened or narrowed to signed 16 bits: an integer sample keeps its top 16 bits
// (8-bit samples are unsigned and centred on 128).
qint16 Sample16(const char *ASample, const SampleFormat &AFormat)
{
    if (AFormat.kind == SampleKind::Float) {
        return AFormat.bytes == 4 ? FromFloat(qFromLittleEndian<float>(ASample))
                                  : FromFloat(qFromLittleEndian<double>(ASample));
    }
    switch (AFormat.bytes) {
    case 1:
        return qint16((quint8(ASample[0]) - 128) << 8);
    case 2:
        return qFromLittleEndian<qint16>(ASample);
    case 3:
        return qint16(quint16(quint8(ASample[1]) | quint8(ASample[2]) << 8));
    default:
        return qint16(qFromLittleEndian<quint32>(ASample) >> 16);
    }
}

} // namespace

std::optional<platform::PcmCue> DecodePcmWav(QByteArrayView ABytes)
{
    if (ABytes.size() < 12 || !ABytes.startsWith("RIFF") || ABytes.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<platform::PcmCue> cue;
    SampleFormat format;
    QByteArrayView data;
    for (qsizetype pos = 12; pos + 8 <= ABytes.size();) {
        const QByteArrayView id = ABytes.sliced(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(ABytes.data() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + qsizetype(std::min<quint32>(size, 40)) > ABytes.size())
                return std::nullopt;
            const char *fmt = ABytes.data() + body;
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const std::optional<SampleFormat> read = ReadSampleFormat(fmt, size);
            if (!read || channels < 1 || channels > 2 || rate == 0 || rate > MaxRate)
                return std::nullopt;
            format = *read;
            cue = platform::PcmCue{rate, quint8(channels), {}};
        } else if (id == "data" && data.isEmpty()) {
            // A data chunk cut short still plays what is there.
            data = ABytes.sliced(body, std::min<qsizetype>(size, ABytes.size() - body));
        }
        pos = body + qsizetype(size) + (size & 1);
    }
    if (!cue)
        return std::nullopt;
    // Whole frames only.
    const qsizetype frames = data.size() / (qsizetype(format.bytes) * cue->channels);
    if (frames == 0)
        return std::nullopt;
    cue->samples.resize(std::size_t(frames * cue->channels));
    for (std::size_t i = 0; i < cue->samples.size(); ++i)
        cue->samples[i] = Sample16(data.data() + qsizetype(i) * format.bytes, format);
    return cue;
}
