// Times one start of a program to its first painted window and reads its peak memory, for
// startup-memory.sh. Both programs it compares announce that paint by appending a line
// "window<TAB>shown" to the file LEXOMAT_TRACE names.
//
// Why a C++ helper and not a bash loop: the clock starts right before fork/exec, the trace file
// is watched with inotify (woken within microseconds of the write, with a 1 ms poll as a
// fallback), and the helper takes no time slices from the program while it starts - a bash
// loop forks a process per check and a 1 ms sleep per round, which blurs a 0.1 s figure.
//
//   bench_startup_probe TRACEFILE PROGRAM [ARGS...]
//
// Prints one line "startup_ms<TAB>X<TAB>peak_kb<TAB>Y": X from launch to the trace line,
// Y the program's VmHWM about 0.5 s later (LEXOMAT_SETTLE_MS to change). Then ends the program
// with SIGTERM. Exit 3 when the program ended or timed out before showing its window,
// 4 when it did not end within 5 s of SIGTERM (it is then killed).
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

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

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }
    if (pid == 0) {
        execv(argv[2], argv + 2);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    double shown = -1;
    while (shown < 0) {
        pollfd pfd{watch, POLLIN, 0};
        if (poll(&pfd, 1, 1) > 0) {
            char events[4096];
            while (read(watch, events, sizeof events) > 0) {
            }
        }
        if (traceShowsWindow(tracePath)) {
            shown = nowMs();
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

    sleepMs(settleMs);
    const long peakKb = statusKb(pid, "VmHWM");

    kill(pid, SIGTERM);
    int rc = 0;
    if (!reap(pid, 5000)) {
        std::fprintf(stderr, "%s did not end within 5 s of SIGTERM; killed\n", argv[2]);
        kill(pid, SIGKILL);
        reap(pid, 5000);
        rc = 4;
    }
    std::printf("startup_ms\t%.2f\tpeak_kb\t%ld\n", shown - start, peakKb);
    return rc;
}
