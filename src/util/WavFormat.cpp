// A RIFF walk over the chunks of a WAV file, headers only.
#include "WavFormat.h"

#include <QtEndian>

bool IsPlayablePcmWav(QByteArrayView ABytes)
{
    if (ABytes.size() < 12 || !ABytes.startsWith("RIFF") || ABytes.sliced(8, 4) != "WAVE")
        return false;
    bool pcm = false;
    bool samples = false;
    for (qsizetype pos = 12; pos + 8 <= ABytes.size();) {
        const QByteArrayView id = ABytes.sliced(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(ABytes.data() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > ABytes.size())
                return false;
            const char *fmt = ABytes.data() + body;
            const quint16 format = qFromLittleEndian<quint16>(fmt);
            const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
            pcm = format == 1 && channels >= 1 && channels <= 2 && rate > 0 && (bits == 8 || bits == 16);
        } else if (id == "data") {
            // A data chunk cut short still plays what is there; an empty one plays nothing.
            samples = size > 0 && body < ABytes.size();
        }
        pos = body + qsizetype(size) + (size & 1);
    }
    return pcm && samples;
}
