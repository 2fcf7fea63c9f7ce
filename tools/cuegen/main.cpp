// Synthesises Lexomat's five sound cues as 16-bit PCM WAV files into the given folder.
// Each cue is a few soft bell-like notes under half a second.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Note {
    double start;    // seconds
    double duration; // seconds
    double frequency;
    double volume;   // 0..1
};

struct Cue {
    const char *fileName;
    std::vector<Note> notes;
};

// A note with a 6 ms attack, an exponential decay and two quiet overtones: a soft chime.
void addNote(std::vector<double> &mix, const Note &note)
{
    const auto first = static_cast<std::size_t>(note.start * kRate);
    const auto count = static_cast<std::size_t>(note.duration * kRate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.006);
        const double release = std::min(1.0, (note.duration - t) / 0.02);
        const double envelope = attack * release * std::exp(-4.0 * t / note.duration);
        const double phase = 2.0 * std::numbers::pi * note.frequency * t;
        const double wave = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        mix[first + i] += note.volume * envelope * wave / 1.4;
    }
}

void putLe(std::ofstream &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::string &path, const std::vector<double> &mix)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);        // fmt chunk size
    putLe(out, 1, 2);         // PCM
    putLe(out, 1, 2);         // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4); // bytes per second
    putLe(out, 2, 2);         // block align
    putLe(out, 16, 2);        // bits per sample
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (const double sample : mix) {
        const double clipped = std::clamp(sample, -1.0, 1.0);
        putLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767))), 2);
    }
    return static_cast<bool>(out);
}

std::vector<double> render(const Cue &cue)
{
    double end = 0;
    for (const Note &note : cue.notes)
        end = std::max(end, note.start + note.duration);
    std::vector<double> mix(static_cast<std::size_t>(end * kRate), 0.0);
    for (const Note &note : cue.notes)
        addNote(mix, note);
    return mix;
}

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50, E6 = 1318.51;
constexpr double D5 = 587.33, A4 = 440.00, Eb4 = 311.13, B3 = 246.94;

const std::array<Cue, 5> kCues = {{
    // a new game: a rising triad
    {"Starte.wav", {{0.00, 0.14, C5, 0.5}, {0.10, 0.14, E5, 0.5}, {0.20, 0.22, G5, 0.55}}},
    // a right letter: one short bright chime
    {"Richtig.wav", {{0.00, 0.09, E6, 0.45}, {0.06, 0.14, C6 * 1.5, 0.3}}},
    // a wrong letter: two low falling notes
    {"Falsch.wav", {{0.00, 0.13, Eb4, 0.6}, {0.11, 0.20, B3, 0.6}}},
    // a solved word: a quick run up to the octave
    {"Fertig.wav", {{0.00, 0.10, C5, 0.45}, {0.08, 0.10, E5, 0.45}, {0.16, 0.10, G5, 0.45}, {0.24, 0.24, C6, 0.55}}},
    // a skipped word: a falling step
    {"Weiter.wav", {{0.00, 0.12, D5, 0.5}, {0.10, 0.20, A4, 0.5}}},
}};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lexomat-cuegen FOLDER\n");
        return 2;
    }
    for (const Cue &cue : kCues) {
        const std::string path = std::string(argv[1]) + "/" + cue.fileName;
        if (!writeWav(path, render(cue))) {
            std::fprintf(stderr, "lexomat-cuegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
