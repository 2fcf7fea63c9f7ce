// A tiny program for the launch helper tests. Its first argument stands for the document it is
// given; what it does is told by the arguments after that:
//   DOC                       creates DOC.seen and ends with exit code 0
//   DOC exit N                ends with exit code N
//   DOC sleep MS              sleeps MS milliseconds, then creates DOC.woke
//   DOC record FILE [ARG...]  writes to FILE: every argument, the working folder and every open
//                             descriptor, and whether it leads a session of its own
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 64;
    const std::string document = argv[1];
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode.empty()) {
        std::ofstream(document + ".seen") << "seen\n";
        return 0;
    }
    if (mode == "exit" && argc > 3)
        return std::atoi(argv[3]);
    if (mode == "sleep" && argc > 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
        std::ofstream(document + ".woke") << "woke\n";
        return 0;
    }
    if (mode == "record" && argc > 3) {
        std::string record;
        for (int i = 0; i < argc; ++i)
            record += "arg " + std::string(argv[i]) + '\n';
        char cwd[4096];
        record += "cwd " + std::string(::getcwd(cwd, sizeof cwd) ? cwd : "?") + '\n';
        record += ::getsid(0) == ::getpid() ? "session own\n" : "session inherited\n";
        if (DIR *fds = ::opendir("/proc/self/fd")) {
            const int own = ::dirfd(fds);
            while (const dirent *entry = ::readdir(fds)) {
                if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own)
                    record += "fd " + std::string(entry->d_name) + '\n';
            }
            ::closedir(fds);
        }
        // Written to a side file first, so that a reader never sees half a record.
        const std::string target = argv[3];
        std::ofstream(target + ".part") << record;
        return std::rename((target + ".part").c_str(), target.c_str()) == 0 ? 0 : 70;
    }
    return 64;
}
