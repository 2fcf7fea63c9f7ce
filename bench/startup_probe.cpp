// Times one start of a program to its viewable and to its first painted window, counts the work it
// did until that paint, and reads its peak memory, for startup-memory.sh. Both programs it compares
// announce the paint by appending a line "window<TAB>shown" to the file LEXOMAT_TRACE names.
//
// Why a C++ helper and not a bash loop: the clock starts right before exec, the trace file is
// watched with inotify and the X display's events are read as they come (each woken within
// microseconds, with a 1 ms poll as a fallback), and the helper takes no time slices from the
// program while it starts - a bash loop forks a process per check and a 1 ms sleep per round,
// which blurs a 0.1 s figure.
//
//   bench_startup_probe TRACEFILE PROGRAM [ARGS...]
//
// Prints one line of name<TAB>value pairs:
//   startup_ms   from launch to the trace line (the first paint);
//   peak_kb      the program's VmHWM about 0.5 s later (LEXOMAT_SETTLE_MS to change);
//   viewable_ms  from launch to the first top-level window of the program being viewable (mapped,
//                and framed by the window manager if there is one), or -1 without an X display;
//   cpu_ms       CPU time of all its threads from exec to the paint, -1 where the kernel gives
//                no task clock (perf_event_paranoid); it depends less on what else the machine
//                runs than the times do. (Instructions: startup-instructions.sh, by callgrind.)
// Then ends the program with SIGTERM. Exit 3 when the program ended or timed out before showing
// its window, 4 when it did not end within 5 s of SIGTERM (it is then killed).
#include <linux/perf_event.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void sleepMs(double ms)
{
    const auto ns = static_cast<long long>(ms * 1e6);
    timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

bool traceShowsWindow(const char *path)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "window\tshown")
            return true;
    }
    return false;
}

long statusKb(pid_t pid, const char *field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

// Waits up to timeoutMs for the child to end; true when it did.
bool reap(pid_t pid, double timeoutMs)
{
    const double end = nowMs() + timeoutMs;
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        sleepMs(5);
    } while (nowMs() < end);
    return false;
}

// The CPU time of a process and every thread it starts, from its exec on. Reading it sums the
// threads that still run and those that have ended.
class CpuClock {
public:
    explicit CpuClock(pid_t pid)
    {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_SOFTWARE;
        attr.config = PERF_COUNT_SW_TASK_CLOCK;
        attr.disabled = 1;
        attr.enable_on_exec = 1;
        attr.inherit = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, pid, -1, -1, PERF_FLAG_FD_CLOEXEC));
    }
    ~CpuClock()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    CpuClock(const CpuClock &) = delete;
    CpuClock &operator=(const CpuClock &) = delete;

    // Nanoseconds; -1 when the kernel gave no clock.
    long long read() const
    {
        std::uint64_t value = 0;
        if (m_fd < 0 || ::read(m_fd, &value, sizeof value) != sizeof value)
            return -1;
        return static_cast<long long>(value);
    }

private:
    int m_fd = -1;
};

// Watches the X display for the first top-level window of one process to become viewable: the
// window itself where no window manager runs, else the frame the window manager puts around it.
class ViewableWatch {
public:
    ViewableWatch()
    {
        if (!std::getenv("DISPLAY"))
            return;
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_c)) {
            xcb_disconnect(m_c);
            m_c = nullptr;
            return;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pidAtom = atom("_NET_WM_PID");
        xcb_flush(m_c);
    }
    ~ViewableWatch()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    ViewableWatch(const ViewableWatch &) = delete;
    ViewableWatch &operator=(const ViewableWatch &) = delete;

    int fd() const { return m_c ? xcb_get_file_descriptor(m_c) : -1; }

    // Reads the events that have come; true once a window of PID is viewable.
    bool check(pid_t pid)
    {
        if (!m_c)
            return false;
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(m_c), &std::free}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (map->event == m_root && viewableOf(map->window, pid))
                return true;
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply{
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::uint16_t(std::strlen(name)), name), nullptr),
            &std::free};
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool ownedBy(xcb_window_t window, pid_t pid)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply{
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free};
        return reply && xcb_get_property_value_length(reply.get()) == 4 &&
               *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())) == std::uint32_t(pid);
    }

    bool viewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply{
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr), &std::free};
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // A top-level window just mapped: the program's own, or a frame holding it.
    bool viewableOf(xcb_window_t topLevel, pid_t pid)
    {
        std::vector<xcb_window_t> candidates{topLevel};
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree{
            xcb_query_tree_reply(m_c, xcb_query_tree(m_c, topLevel), nullptr), &std::free};
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            candidates.insert(candidates.end(), children, children + xcb_query_tree_children_length(tree.get()));
        }
        for (const xcb_window_t window : candidates) {
            if (ownedBy(window, pid) && viewable(window))
                return true;
        }
        return false;
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TRACEFILE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const char *tracePath = argv[1];
    const char *settle = std::getenv("LEXOMAT_SETTLE_MS");
    const double settleMs = settle && *settle ? std::atof(settle) : 500.0;
    constexpr double kTimeoutMs = 30000;

    // A fresh, empty trace file, watched before the program starts.
    if (std::FILE *f = std::fopen(tracePath, "w"))
        std::fclose(f);
    else {
        std::fprintf(stderr, "cannot create %s: %s\n", tracePath, std::strerror(errno));
        return 2;
    }
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, tracePath, IN_MODIFY | IN_CLOSE_WRITE) < 0) {
        std::fprintf(stderr, "inotify: %s\n", std::strerror(errno));
        return 2;
    }
    setenv("LEXOMAT_TRACE", tracePath, 1);
    ViewableWatch display;

    // The child waits until its counters are set up; they begin counting at its exec.
    int go[2];
    if (pipe2(go, O_CLOEXEC) != 0) {
        std::perror("pipe");
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        char byte = 0;
        close(go[1]);
        if (::read(go[0], &byte, 1) != 1)
            _exit(127);
        execv(argv[2], argv + 2);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    close(go[0]);
    const CpuClock cpuClock(pid);
    const double start = nowMs();
    if (write(go[1], "x", 1) != 1) {
        std::perror("write");
        return 2;
    }
    close(go[1]);

    double viewable = -1;
    double shown = -1;
    long long cpuNs = -1;
    while (shown < 0) {
        pollfd pfds[2] = {{watch, POLLIN, 0}, {display.fd(), POLLIN, 0}};
        if (poll(pfds, display.fd() >= 0 ? 2 : 1, 1) > 0 && (pfds[0].revents & POLLIN)) {
            char events[4096];
            while (read(watch, events, sizeof events) > 0) {
            }
        }
        if (viewable < 0 && display.check(pid))
            viewable = nowMs();
        if (traceShowsWindow(tracePath)) {
            shown = nowMs();
            cpuNs = cpuClock.read();
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before showing its window (status %d)\n", argv[2], status);
            return 3;
        }
        if (nowMs() - start > kTimeoutMs) {
            std::fprintf(stderr, "%s showed no window within %.0f s\n", argv[2], kTimeoutMs / 1000);
            kill(pid, SIGKILL);
            reap(pid, 5000);
            return 3;
        }
    }

    // A window painted before the window manager has framed it becomes viewable afterwards.
    const double viewableDeadline = nowMs() + settleMs;
    while (viewable < 0 && display.fd() >= 0 && nowMs() < viewableDeadline) {
        pollfd pfd{display.fd(), POLLIN, 0};
        poll(&pfd, 1, 1);
        if (display.check(pid))
            viewable = nowMs();
    }
    sleepMs(std::max(0.0, viewableDeadline - nowMs()));
    const long peakKb = statusKb(pid, "VmHWM");

    kill(pid, SIGTERM);
    int rc = 0;
    if (!reap(pid, 5000)) {
        std::fprintf(stderr, "%s did not end within 5 s of SIGTERM; killed\n", argv[2]);
        kill(pid, SIGKILL);
        reap(pid, 5000);
        rc = 4;
    }
    std::printf("startup_ms\t%.2f\tpeak_kb\t%ld\tviewable_ms\t%.2f\tcpu_ms\t%.2f\n", shown - start, peakKb,
                viewable < 0 ? -1.0 : viewable - start, cpuNs < 0 ? -1.0 : double(cpuNs) / 1e6);
    return rc;
}
