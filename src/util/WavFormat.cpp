// A RIFF walk over the chunks of a WAV file; the samples come out as signed 16-bit.
#include "WavFormat.h"

#include <QtEndian>

namespace {

// The highest rate the sound servers take (8 x 48 kHz).
constexpr quint32 MaxRate = 384000;

} // namespace

std::optional<platform::PcmCue> DecodePcmWav(QByteArrayView ABytes)
{
    if (ABytes.size() < 12 || !ABytes.startsWith("RIFF") || ABytes.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<platform::PcmCue> cue;
    quint16 bits = 0;
    QByteArrayView data;
    for (qsizetype pos = 12; pos + 8 <= ABytes.size();) {
        const QByteArrayView id = ABytes.sliced(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(ABytes.data() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > ABytes.size())
                return std::nullopt;
            const char *fmt = ABytes.data() + body;
            const quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            bits = qFromLittleEndian<quint16>(fmt + 14);
            if (format != 1 || channels < 1 || channels > 2 || rate == 0 || rate > MaxRate || (bits != 8 && bits != 16))
                return std::nullopt;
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
    const qsizetype frameBytes = qsizetype(bits / 8) * cue->channels;
    const qsizetype frames = data.size() / frameBytes;
    if (frames == 0)
        return std::nullopt;
    cue->samples.resize(std::size_t(frames * cue->channels));
    for (std::size_t i = 0; i < cue->samples.size(); ++i) {
        cue->samples[i] = bits == 8 ? qint16((quint8(data[qsizetype(i)]) - 128) << 8)
                                    : qFromLittleEndian<qint16>(data.data() + 2 * i);
    }
    return cue;
}
