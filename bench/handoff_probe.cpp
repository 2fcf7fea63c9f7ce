// bench_handoff_probe GAME [RUNS] [IDLE_SECONDS]: what one running copy costs and how fast a second
// start reaches it, on the X display in DISPLAY with a window manager.
//  - hand-off latency: from starting a second copy to the running copy's main window being the
//    active window again, p50 and p95 over RUNS (default 20) with the game minimised before each
//    run, and as many with the game covered by another window (the probe's own);
//  - the second copy's own run time, from its start to its end, and the CPU time it used (user
//    and system; on a loaded machine the run time is mostly waiting for a core), p50 and p95;
//  - the idle running copy, first with no game and then with a game waiting for a letter (started
//    with Ctrl+N and Return through xdotool): the CPU it used, in percent of one core, and the
//    wake-ups of each of its threads (voluntary and involuntary context switches from
//    /proc/PID/task/TID/status), by thread name; first over the 35 s after the last input, while
//    what that input set going comes to rest (the text cursor blinks for 10 s, Qt's pixmap cache
//    ages what the last paint put in once, 30 s after it), then over IDLE_SECONDS (default 60).
// The game runs with a fresh XDG_CONFIG_HOME and is ended by SIGTERM.
#include "window_search.h"

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <random>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

const std::u16string kTitel = u"Lexomat V1.01";

pid_t spawn(const std::string &program)
{
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

// The process's user and system CPU time so far, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::vector<std::string> fields{std::istream_iterator<std::string>(rest), {}};
    return fields.size() > 12 ? std::stol(fields[11]) + std::stol(fields[12]) : -1;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(p * double(values.size() - 1) + 0.5);
    return values.at(at);
}

class Display {
public:
    Display()
    {
        m_c = xcb_connect(nullptr, &m_screen);
        if (xcb_connection_has_error(m_c))
            fail("no X display");
        if (!xcb_ewmh_init_atoms_replies(&m_ewmh, xcb_ewmh_init_atoms(m_c, &m_ewmh), nullptr))
            fail("no EWMH atoms");
        const char name[] = "WM_CHANGE_STATE";
        auto *reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof name - 1, name), nullptr);
        m_changeState = reply ? reply->atom : 0;
        std::free(reply);
    }
    ~Display()
    {
        xcb_ewmh_connection_wipe(&m_ewmh);
        xcb_disconnect(m_c);
    }

    xcb_window_t active()
    {
        xcb_window_t window = 0;
        xcb_ewmh_get_active_window_reply(&m_ewmh, xcb_ewmh_get_active_window(&m_ewmh, m_screen), &window, nullptr);
        return window;
    }

    // A plain window of the probe's own over the whole screen, mapped.
    xcb_window_t cover()
    {
        const xcb_screen_t *screen = m_ewmh.screens[m_screen];
        const xcb_window_t window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_c, window);
        xcb_flush(m_c);
        return window;
    }

    // Asks the window manager to activate the window, as a pager would.
    void activate(xcb_window_t window)
    {
        xcb_ewmh_request_change_active_window(&m_ewmh, m_screen, window, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                              XCB_CURRENT_TIME, XCB_WINDOW_NONE);
        xcb_flush(m_c);
    }

    // Asks the window manager to minimise the window, as its title bar button would (ICCCM).
    void minimise(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_changeState;
        event.data.data32[0] = 3; // IconicState
        xcb_send_event(m_c, 0, m_ewmh.screens[m_screen]->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_c);
    }

    [[noreturn]] static void fail(const char *what)
    {
        std::fprintf(stderr, "bench_handoff_probe: %s\n", what);
        std::exit(1);
    }

private:
    xcb_connection_t *m_c = nullptr;
    int m_screen = 0;
    xcb_ewmh_connection_t m_ewmh{};
    xcb_atom_t m_changeState = 0;
};

// Polls `done` every millisecond for up to `limitMs`.
template <typename Done>
bool waitFor(Done done, int limitMs = 20000)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A thread's name and how often it has been switched out so far (voluntary and involuntary).
struct ThreadSwitches {
    std::string name;
    long switches = 0;
};

// Every thread of the process, by thread id.
std::map<std::string, ThreadSwitches> threadSwitches(pid_t pid)
{
    std::map<std::string, ThreadSwitches> threads;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        ThreadSwitches thread;
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, thread.name);
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
                thread.switches += std::stol(line.substr(line.find(':') + 1));
        }
        threads[task.path().filename().string()] = thread;
    }
    return threads;
}

// What the process does of its own while nobody touches it for `seconds`: its CPU in percent of
// one core, and one line per thread with its wake-ups.
std::string idleFigures(pid_t pid, int seconds)
{
    const long ticksBefore = cpuTicks(pid);
    const auto before = threadSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long ticksAfter = cpuTicks(pid);
    const auto after = threadSwitches(pid);
    char line[200];
    std::snprintf(line, sizeof line, "CPU %.2f %% of one core over %d s; wake-ups by thread:", 
                  100.0 * double(ticksAfter - ticksBefore) / double(::sysconf(_SC_CLK_TCK) * seconds), seconds);
    std::string figures = line;
    long total = 0;
    for (const auto &[tid, thread] : after) {
        const auto earlier = before.find(tid);
        const long wakeUps = thread.switches - (earlier == before.end() ? 0 : earlier->second.switches);
        total += wakeUps;
        std::snprintf(line, sizeof line, " %s %ld%s,", thread.name.c_str(), wakeUps,
                      earlier == before.end() ? " (new)" : "");
        figures += line;
    }
    std::snprintf(line, sizeof line, " all %ld", total);
    return figures + line;
}

// The lines of the game's trace so far.
std::vector<std::string> traceLines(const std::string &path)
{
    std::vector<std::string> lines;
    std::ifstream trace(path);
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    return lines;
}

// Presses keys in the game's window through xdotool.
void press(platform::WindowHandle window, const char *keys)
{
    const std::string command = "xdotool key --window " + std::to_string(window) + " " + keys;
    if (std::system(command.c_str()) != 0)
        Display::fail("xdotool failed");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_handoff_probe GAME [RUNS] [IDLE_SECONDS]\n");
        return 2;
    }
    const std::string game = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    const int idleSeconds = argc > 3 ? std::atoi(argv[3]) : 60;

    char config[] = "/tmp/handoff-probe.XXXXXX";
    if (!::mkdtemp(config))
        Display::fail("no temporary folder");
    ::setenv("XDG_CONFIG_HOME", config, 1);
    const std::string trace = std::string(config) + "/trace";
    ::setenv("LEXOMAT_TRACE", trace.c_str(), 1);

    Display display;
    const pid_t first = spawn(game);
    platform::WindowHandle window = 0;
    if (first < 0 || !waitFor([&] { return (window = platform::FindWindowByCaptionEnd(kTitel)) != 0; }) ||
        !waitFor([&] { return display.active() == window; }))
        Display::fail("the game's window did not come up");
    // What the last input set going comes to rest within this: the text cursor blinks for 10 s
    // (TCaretRuhe), and Qt's pixmap cache ages the pixmaps that the last paint put in, once, 30 s
    // after the paint.
    constexpr int kSettleSeconds = 35;
    const auto idle = [&](const char *what) {
        std::printf("idle, %s: coming to rest, the first %d s: %s\n", what, kSettleSeconds,
                    idleFigures(first, kSettleSeconds).c_str());
        std::printf("idle, %s: at rest, the %d s after: %s\n", what, idleSeconds, idleFigures(first, idleSeconds).c_str());
        std::fflush(stdout);
    };
    idle("no game");
    // A new game on the first list of the chooser; then the game waits for a letter.
    const auto traced = [&](const std::string &start) {
        return waitFor([&] {
            const auto lines = traceLines(trace);
            return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.starts_with(start); });
        });
    };
    press(window, "ctrl+n");
    if (!traced("chooser\tlisted"))
        Display::fail("the chooser did not open");
    press(window, "Return");
    if (!traced("input\t1") || !waitFor([&] { return display.active() == window; }))
        Display::fail("no game began");
    idle("a game waiting for a letter");

    std::vector<double> runTimes;
    std::vector<double> cpuTimes;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> phase(0, 99);
    // One second start; its latency, after `hide` has taken the focus from the game.
    const auto secondStart = [&](const auto &hide) {
        hide();
        if (!waitFor([&] { return display.active() != window; }))
            Display::fail("the game's window could not be hidden (minimised or covered)");
        // At a random moment, not in step with the 100 ms poll of a watch that has to poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(phase(random)));
        const auto start = Clock::now();
        const pid_t second = spawn(game);
        if (second < 0)
            Display::fail("the second copy did not start");
        int status = 0;
        bool ended = false;
        bool front = false;
        Clock::time_point endedAt;
        Clock::time_point frontAt;
        waitFor([&] {
            rusage usage{};
            if (!ended && ::wait4(second, &status, WNOHANG, &usage) == second) {
                ended = true;
                endedAt = Clock::now();
                const auto micros = [](const timeval &t) { return double(t.tv_sec) * 1e6 + double(t.tv_usec); };
                cpuTimes.push_back((micros(usage.ru_utime) + micros(usage.ru_stime)) / 1000.0);
            }
            if (!front && display.active() == window) {
                front = true;
                frontAt = Clock::now();
            }
            return ended && front;
        });
        if (!ended || !front)
            Display::fail("a second start did not bring the game back, or did not end");
        runTimes.push_back(Ms(endedAt - start).count());
        return Ms(frontAt - start).count();
    };

    std::vector<double> minimised;
    for (int i = 0; i < runs; ++i)
        minimised.push_back(secondStart([&] { display.minimise(xcb_window_t(window)); }));
    const xcb_window_t cover = display.cover();
    std::vector<double> covered;
    for (int i = 0; i < runs; ++i)
        covered.push_back(secondStart([&] { display.activate(cover); }));

    ::kill(first, SIGTERM);
    ::waitpid(first, nullptr, 0);
    std::string cleanup = std::string("rm -rf '") + config + "'";
    (void)!std::system(cleanup.c_str());

    for (const auto &[what, latencies] : {std::pair("minimised", &minimised), std::pair("covered", &covered)})
        std::printf("hand-off latency, game %s: p50 %.1f ms, p95 %.1f ms (%d second starts)\n", what,
                    percentile(*latencies, 0.5), percentile(*latencies, 0.95), runs);
    std::printf("second copy run time: p50 %.1f ms, p95 %.1f ms; its CPU time: p50 %.1f ms, p95 %.1f ms\n",
                percentile(runTimes, 0.5), percentile(runTimes, 0.95), percentile(cpuTimes, 0.5),
                percentile(cpuTimes, 0.95));
    return 0;
}
