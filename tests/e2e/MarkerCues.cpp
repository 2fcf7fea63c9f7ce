// Marker cues: synthesised here, found again by a gap of digital silence and a count of zero
// crossings. The null sink passes samples through unchanged, so silence stays exactly 0.
#include "MarkerCues.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace MarkerCues {
namespace {

constexpr int Rate = 44100;
constexpr qsizetype FrameBytes = 4; // the recording: two 16-bit channels
constexpr double ToneSeconds = 0.25;
constexpr int FadeFrames = 88; // 2 ms: no click that could pass for a tone
constexpr int SilentSample = 2;
constexpr int GapFrames = Rate * 5 / 1000;     // at least 5 ms of silence before an onset
constexpr int PitchFrom = Rate * 1 / 1000;     // the pitch is counted from 1 ms after the onset
constexpr int PitchFrames = Rate * 10 / 1000;  // over 10 ms
constexpr int CutFrames = Rate / 2000;         // half a millisecond of silence: the tone was cut

struct Marker {
    const char *name;
    double hertz;
};
constexpr std::array<Marker, 5> Markers{{
    {"Starte.wav", 500}, {"Richtig.wav", 900}, {"Falsch.wav", 1300}, {"Fertig.wav", 1700}, {"Weiter.wav", 2100}}};

QByteArray le(quint32 value, int bytes)
{
    QByteArray out(bytes, 0);
    for (int i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

QByteArray Wav(double hertz)
{
    QByteArray pcm(int(LeadMs * Rate / 1000) * 2, 0);
    const int tone = int(ToneSeconds * Rate);
    for (int i = 0; i < tone; ++i) {
        const double fade = std::min({1.0, double(i) / FadeFrames, double(tone - i) / FadeFrames});
        const auto sample = qint16(std::lround(0.5 * fade * std::sin(2 * std::numbers::pi * hertz * i / Rate) * 32767));
        pcm += le(quint16(sample), 2);
    }
    return "RIFF" + le(quint32(36 + pcm.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(Rate, 4) +
           le(Rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(quint32(pcm.size()), 4) + pcm;
}

int Left(const QByteArray &recording, qsizetype frame)
{
    return qFromLittleEndian<qint16>(recording.constData() + frame * FrameBytes);
}

// The pitch from the zero crossings over up to 10 ms of tone; a cue cut off sooner by the next one
// (whose silence then follows) is measured over what there is of it.
QString NameOfPitch(const QByteArray &recording, qsizetype onset)
{
    const qsizetype frames = recording.size() / FrameBytes;
    const qsizetype to = std::min(frames, onset + PitchFrom + PitchFrames);
    qsizetype first = -1;
    qsizetype last = -1;
    int crossings = 0;
    int silent = 0;
    for (qsizetype f = onset + PitchFrom; f < to; ++f) {
        silent = std::abs(Left(recording, f)) <= SilentSample ? silent + 1 : 0;
        if (silent > CutFrames)
            break;
        if ((Left(recording, f) >= 0) != (Left(recording, f - 1) >= 0)) {
            first = first < 0 ? f : first;
            last = f;
            ++crossings;
        }
    }
    if (crossings < 3)
        return QString();
    const double hertz = (crossings - 1) / 2.0 / (double(last - first) / Rate);
    const Marker &nearest = *std::min_element(Markers.begin(), Markers.end(), [hertz](const Marker &a, const Marker &b) {
        return std::abs(a.hertz - hertz) < std::abs(b.hertz - hertz);
    });
    return QString::fromUtf8(nearest.name);
}

} // namespace

std::vector<std::pair<QString, QByteArray>> Files()
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (const Marker &marker : Markers)
        files.emplace_back(QString::fromUtf8(marker.name), Wav(marker.hertz));
    return files;
}

std::vector<Onset> Find(const QByteArray &recording)
{
    std::vector<Onset> onsets;
    const qsizetype frames = recording.size() / FrameBytes;
    qsizetype silent = 0;
    for (qsizetype f = 0; f < frames; ++f) {
        if (std::abs(Left(recording, f)) <= SilentSample) {
            ++silent;
            continue;
        }
        if (silent >= GapFrames && f + PitchFrom + PitchFrames <= frames)
            onsets.push_back({f * FrameBytes, NameOfPitch(recording, f)});
        silent = 0;
    }
    return onsets;
}

QStringList Names(const std::vector<Onset> &onsets)
{
    QStringList names;
    for (const Onset &onset : onsets)
        names << onset.name;
    return names;
}

} // namespace MarkerCues
