// Time from a key press to the sound of its cue, on the real program: a wrong letter is pressed
// again and again (each plays Falsch.wav), and the onsets are found in a recording of the sound
// server's sink. Run under scripts/display-session. Prints the percentiles and one line
// "cue latency: p50 X ms, p95 Y ms" for scripts/bench.
//
//   bench_cue_latency [PRESSES]     (default 40, one every 400 ms)
//
// The key is pressed through the X server's test extension from here; the clock starts when the
// server has taken the press (XSync), so neither a helper's start-up nor its exit is counted. The
// onset is where the cue's tone begins in the recording, placed on the same clock (see
// SinkRecorder::msAt). That clock runs early by the null sink's block, 10 to 20 ms, as the sink
// renders ahead; the marker cue begins with 10 ms of silence, which the figures include. Both
// are constant, so the figures compare builds and machines; on a sound card the card's own buffer
// comes on top.
#include "GameProcess.h"
#include "MarkerCues.h"
#include "SinkRecorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int IntervalMs = 400;
// How early the recording's clock may run: the null sink renders a block ahead of its clock.
constexpr double ClockSlackMs = 40;

bool Check(const testing::AssertionResult &result, const char *what)
{
    if (!result)
        std::fprintf(stderr, "bench_cue_latency: %s: %s\n", what, result.message());
    return bool(result);
}

// Presses and releases one key on the X display; the time the server had taken the press.
class KeyPresser {
public:
    KeyPresser() : m_display(XOpenDisplay(nullptr)) {}
    ~KeyPresser()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    KeyPresser(const KeyPresser &) = delete;
    KeyPresser &operator=(const KeyPresser &) = delete;
    bool ok() const { return m_display != nullptr; }

    double press(KeySym key)
    {
        const KeyCode code = XKeysymToKeycode(m_display, key);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XSync(m_display, False);
        const double pressed = SinkRecorder::Now();
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XSync(m_display, False);
        return pressed;
    }

private:
    Display *m_display;
};

qsizetype CueLines(const GameProcess &game)
{
    return linesStartingWith(game.trace(), QStringLiteral("cue\t")).size();
}

bool WaitForCueLines(const GameProcess &game, qsizetype count)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (CueLines(game) < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(p * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        std::fprintf(stderr, "bench_cue_latency: run it under scripts/display-session\n");
        return 2;
    }

    GameSetup setup{{{QStringLiteral("Test.dat"), QStringLiteral("Test"), {{QStringLiteral("Haus"), QStringLiteral("Darin wohnt man")}}}}};
    setup.files = MarkerCues::Files();
    GameProcess game(setup);
    SinkRecorder recorder;
    if (!Check(game.start(), "start") || !Check(recorder.start(), "recording") ||
        !Check(game.key(QStringLiteral("ctrl+n")), "Strg+N") ||
        !Check(game.waitForDialog(QStringLiteral("Datendatei wählen")), "chooser") ||
        !Check(game.key(QStringLiteral("Return")), "choosing") || !Check(game.waitForMainWindow(), "main window"))
        return 1;
    if (!WaitForCueLines(game, 1)) {
        std::fprintf(stderr, "bench_cue_latency: Starte.wav never started\n");
        return 1;
    }
    QThread::msleep(IntervalMs);
    const qsizetype from = recorder.size();

    KeyPresser keys;
    if (!keys.ok()) {
        std::fprintf(stderr, "bench_cue_latency: cannot open the X display\n");
        return 1;
    }
    std::vector<double> pressedMs;
    for (int i = 0; i < presses; ++i) {
        const double next = SinkRecorder::Now() + IntervalMs;
        pressedMs.push_back(keys.press(XK_x));
        // Read the recording meanwhile, so that its clock stays fresh.
        while (SinkRecorder::Now() < next) {
            recorder.size();
            QThread::msleep(5);
        }
    }
    if (!WaitForCueLines(game, presses + 1) || !recorder.recordUntil(recorder.size() + 44100 * 4 / 2)) {
        std::fprintf(stderr, "bench_cue_latency: only %lld of %d cues started\n", (long long)CueLines(game) - 1, presses);
        return 1;
    }
    game.close();

    const std::vector<MarkerCues::Onset> onsets = MarkerCues::Find(recorder.samples().mid(from));
    std::vector<double> latencies;
    std::size_t next = 0;
    for (const double pressed : pressedMs) {
        while (next < onsets.size() && recorder.msAt(from + onsets[next].byte) < pressed - ClockSlackMs)
            ++next;
        if (next == onsets.size())
            break;
        const double onset = recorder.msAt(from + onsets[next].byte);
        if (onset - pressed < IntervalMs && onsets[next].name == QStringLiteral("Falsch.wav")) {
            latencies.push_back(onset - pressed);
            ++next;
        }
    }
    std::printf("presses: %d, heard: %zu, onsets in the recording: %zu\n", presses, latencies.size(), onsets.size());
    if (latencies.empty())
        return 1;
    std::printf("key press to onset: min %.1f ms, p50 %.1f ms, p95 %.1f ms, max %.1f ms\n", Percentile(latencies, 0),
                Percentile(latencies, 0.5), Percentile(latencies, 0.95), Percentile(latencies, 1));
    std::printf("cue latency: p50 %.1f ms, p95 %.1f ms, heard %zu of %d\n", Percentile(latencies, 0.5),
                Percentile(latencies, 0.95), latencies.size(), presses);
    return latencies.size() == std::size_t(presses) ? 0 : 1;
}
