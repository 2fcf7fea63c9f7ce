// Time from a key press to the sound of its cue, on the real program: a wrong letter is pressed
// again and again (each plays Falsch.wav), and the onsets are found in a recording of the sound
// server's sink. Run under scripts/display-session. Prints the percentiles and one line
// "cue latency: p50 X ms, p95 Y ms" for scripts/bench.
//
//   bench_cue_latency [PRESSES]                  (default 40, one every 400 ms)
//   bench_cue_latency --server-returns [PRESSES]
//
// With --server-returns the game plays on a sound server of the bench's own, which goes away
// after the presses and comes back: a press while it is away, the box that says so answered,
// then the presses once more. It prints how many cues were heard before and after and the
// latency of the first cue after the return beside the others'.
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
#include "SoundServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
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

// Presses x `presses` times, one every IntervalMs, while the recording goes on; when each press
// was taken.
std::vector<double> PressX(KeyPresser &keys, SinkRecorder &recorder, int presses)
{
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
    return pressedMs;
}

// For each press, the time to the onset of its Falsch.wav in the recording from byte `from` on;
// nothing for a press whose cue was not heard within IntervalMs.
std::vector<std::optional<double>> Latencies(const SinkRecorder &recorder, qsizetype from, const std::vector<double> &pressedMs)
{
    const std::vector<MarkerCues::Onset> onsets = MarkerCues::Find(recorder.samples().mid(from));
    std::vector<std::optional<double>> latencies;
    std::size_t next = 0;
    for (const double pressed : pressedMs) {
        while (next < onsets.size() && recorder.msAt(from + onsets[next].byte) < pressed - ClockSlackMs)
            ++next;
        std::optional<double> latency;
        if (next < onsets.size()) {
            const double onset = recorder.msAt(from + onsets[next].byte);
            if (onset - pressed < IntervalMs && onsets[next].name == QStringLiteral("Falsch.wav")) {
                latency = onset - pressed;
                ++next;
            }
        }
        latencies.push_back(latency);
    }
    return latencies;
}

std::vector<double> Heard(const std::vector<std::optional<double>> &latencies)
{
    std::vector<double> heard;
    for (const std::optional<double> &latency : latencies) {
        if (latency)
            heard.push_back(*latency);
    }
    return heard;
}

void PrintSpread(const char *what, const std::vector<double> &latencies)
{
    if (latencies.empty()) {
        std::printf("%s: none heard\n", what);
        return;
    }
    std::printf("%s: min %.1f ms, p50 %.1f ms, p95 %.1f ms, max %.1f ms\n", what, Percentile(latencies, 0),
                Percentile(latencies, 0.5), Percentile(latencies, 0.95), Percentile(latencies, 1));
}

// Starts the game on the one-word list and waits until Starte.wav has started.
bool StartGame(GameProcess &game)
{
    if (!Check(game.start(), "start") || !Check(game.key(QStringLiteral("ctrl+n")), "Strg+N") ||
        !Check(game.waitForDialog(QStringLiteral("Datendatei wählen")), "chooser") ||
        !Check(game.key(QStringLiteral("Return")), "choosing") || !Check(game.waitForMainWindow(), "main window"))
        return false;
    if (!WaitForCueLines(game, 1)) {
        std::fprintf(stderr, "bench_cue_latency: Starte.wav never started\n");
        return false;
    }
    return true;
}

GameSetup OneWordGame()
{
    GameSetup setup{{{QStringLiteral("Test.dat"), QStringLiteral("Test"), {{QStringLiteral("Haus"), QStringLiteral("Darin wohnt man")}}}}};
    setup.files = MarkerCues::Files();
    return setup;
}

// The presses on the session's sound server.
int Steady(int presses)
{
    GameProcess game(OneWordGame());
    SinkRecorder recorder;
    if (!StartGame(game) || !Check(recorder.start(), "recording"))
        return 1;
    QThread::msleep(IntervalMs);
    const qsizetype from = recorder.size();
    KeyPresser keys;
    if (!keys.ok()) {
        std::fprintf(stderr, "bench_cue_latency: cannot open the X display\n");
        return 1;
    }
    const std::vector<double> pressedMs = PressX(keys, recorder, presses);
    if (!WaitForCueLines(game, presses + 1) || !recorder.recordUntil(recorder.size() + 44100 * 4 / 2)) {
        std::fprintf(stderr, "bench_cue_latency: only %lld of %d cues started\n", (long long)CueLines(game) - 1, presses);
        return 1;
    }
    game.close();

    const std::vector<double> latencies = Heard(Latencies(recorder, from, pressedMs));
    std::printf("presses: %d, heard: %zu, onsets in the recording: %zu\n", presses, latencies.size(),
                MarkerCues::Find(recorder.samples().mid(from)).size());
    if (latencies.empty())
        return 1;
    PrintSpread("key press to onset", latencies);
    std::printf("cue latency: p50 %.1f ms, p95 %.1f ms, heard %zu of %d\n", Percentile(latencies, 0.5),
                Percentile(latencies, 0.95), latencies.size(), presses);
    return latencies.size() == std::size_t(presses) ? 0 : 1;
}

// The presses on a sound server of the bench's own, before it goes away and after it came back.
int ServerReturns(int presses)
{
    SoundServer server;
    if (!Check(server.start(), "sound server"))
        return 1;
    GameSetup setup = OneWordGame();
    setup.environment = {{QStringLiteral("PULSE_SERVER"), server.address()}};
    GameProcess game(setup);
    KeyPresser keys;
    if (!keys.ok() || !StartGame(game))
        return 1;

    std::vector<double> before;
    {
        SinkRecorder recorder(server.address());
        if (!Check(recorder.start(), "recording"))
            return 1;
        QThread::msleep(IntervalMs);
        const qsizetype from = recorder.size();
        const std::vector<double> pressedMs = PressX(keys, recorder, presses);
        if (!WaitForCueLines(game, presses + 1) || !recorder.recordUntil(recorder.size() + 44100 * 4 / 2))
            return 1;
        before = Heard(Latencies(recorder, from, pressedMs));
    }

    // Away: one press, and the box that says the cues stay silent.
    if (!Check(server.stop(), "stopping the sound server") || !Check(game.key(QStringLiteral("x")), "a press while away") ||
        !Check(game.waitForBox(), "the box while away") || !Check(game.key(QStringLiteral("Return")), "answering the box") ||
        !Check(game.waitForMainWindow(), "main window") || !Check(server.start(), "starting the sound server again"))
        return 1;
    // Listened to at a long latency, as a desktop's sink keeps the pace of the game's own stream.
    SinkRecorder recorder(server.address(), 1000);
    if (!Check(recorder.start(), "recording after the return"))
        return 1;
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (server.playbackStreams() < 1 && !deadline.hasExpired())
        QThread::msleep(50);
    const int streams = server.playbackStreams();
    const qsizetype from = recorder.size();
    const qsizetype linesBefore = CueLines(game);
    const std::vector<double> pressedMs = PressX(keys, recorder, presses);
    WaitForCueLines(game, linesBefore + presses);
    recorder.recordUntil(recorder.size() + 44100 * 4 / 2);
    game.close();
    const std::vector<std::optional<double>> after = Latencies(recorder, from, pressedMs);
    const std::vector<double> heardAfter = Heard(after);

    std::printf("the game's streams on the server that came back, before the first press: %d\n", streams);
    std::printf("before the server went away: heard %zu of %d\n", before.size(), presses);
    PrintSpread("  key press to onset", before);
    std::printf("after it came back: heard %zu of %d\n", heardAfter.size(), presses);
    if (after.front())
        std::printf("  first cue after the return: %.1f ms\n", *after.front());
    else
        std::printf("  first cue after the return: not heard\n");
    PrintSpread("  key press to onset", heardAfter);
    return before.size() == std::size_t(presses) && heardAfter.size() == std::size_t(presses) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool serverReturns = argc > 1 && std::strcmp(argv[1], "--server-returns") == 0;
    const int first = serverReturns ? 2 : 1;
    const int presses = argc > first ? std::max(1, std::atoi(argv[first])) : 40;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        std::fprintf(stderr, "bench_cue_latency: run it under scripts/display-session\n");
        return 2;
    }
    return serverReturns ? ServerReturns(presses) : Steady(presses);
}
