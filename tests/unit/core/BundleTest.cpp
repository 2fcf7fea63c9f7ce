// What the build puts into the program folder: the word lists and the five cues.
#include "DatenC.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Checks the finished program folder rather than the sources: the word lists are loaded through
// TDaten, the cues through a small WAVE reader kept here. The reader returns a default Wav for a
// file it cannot use, so the cue test fails at its channel check. Both tests need the build to
// have filled the folder first.
const QString kBin = QStringLiteral(LEXOMAT_BIN_DIR);

TEST(Bundle, HoldsAtLeastSixReadableWordListsOfSixtyWords)
{
    const QStringList dateien = QDir(kBin + QStringLiteral("/Daten")).entryList({QStringLiteral("*.dat")}, QDir::Files);
    EXPECT_GE(dateien.size(), 6);
    for (const QString &name : dateien) {
        TDaten daten(kBin + QStringLiteral("/Daten/") + name, true);
        EXPECT_FALSE(daten.IsError()) << name.toStdString();
        EXPECT_FALSE(daten.Titel().isEmpty()) << name.toStdString();
        EXPECT_GE(daten.Count(), 60) << name.toStdString();
        for (int i = 0; i < daten.Count(); ++i) {
            // Both values of the flag are read for each entry, so a record with only one half
            // filled is reported with its index.
            EXPECT_FALSE(daten.DatenStr(i, true).isEmpty()) << name.toStdString() << " entry " << i;
            EXPECT_FALSE(daten.DatenStr(i, false).isEmpty()) << name.toStdString() << " entry " << i;
        }
    }
}

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<qint16> samples;
};

// A RIFF/WAVE file with a PCM fmt chunk and a data chunk; channels 0 when it is not one.
Wav readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    Wav wav;
    // Chunks start after the 12 bytes of RIFF header, each with a four-byte id and a little-endian
    // size. Unknown chunks are skipped by their size.
    for (qsizetype pos = 12; pos + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(pos, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const char *body = bytes.constData() + pos + 8;
        // Format tag 1 is plain PCM; with another tag the channels stay 0.
        if (id == "fmt " && qFromLittleEndian<quint16>(body) == 1) {
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(body + 4));
            wav.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && pos + 8 + size <= quint32(bytes.size())) {
            for (quint32 i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(qFromLittleEndian<qint16>(body + i));
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    return wav;
}

// Short, audible 16-bit PCM, in the format the cue output is opened with ahead of the first cue.
TEST(Bundle, HoldsFiveShortAudibleCues)
{
    for (const char *cue : {"Starte.wav", "Richtig.wav", "Falsch.wav", "Fertig.wav", "Weiter.wav"}) {
        const Wav wav = readWav(kBin + u'/' + QLatin1String(cue));
        // One channel makes the sample count divided by the rate the length in seconds; at 44100
        // the limit below means fewer than 22050 samples.
        ASSERT_EQ(wav.channels, 1) << cue;
        ASSERT_EQ(wav.bits, 16) << cue;
        ASSERT_EQ(wav.rate, 44100) << cue;
        int peak = 0;
        // Widened to int first, since the magnitude of -32768 does not fit into 16 bits.
        for (const qint16 sample : wav.samples)
            peak = std::max(peak, std::abs(int(sample)));
        EXPECT_GT(peak, 3000) << cue;
        EXPECT_LT(double(wav.samples.size()) / wav.rate, 0.5) << cue;
    }
}

} // namespace
