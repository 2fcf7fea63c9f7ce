// The launch helpers on a freedesktop.org desktop. Stand-ins for the Windows shell: xdg-open for
// opening a document or address, `xdg-mime` and the desktop entry it names for the program
// registered for a document, posix_spawn with an argument vector (never a shell) for starting a
// program, the user's runtime folder for the temporary folder, the text viewers' captions for the
// "- WordPad" and "- Editor" windows, and text viewers looked for on PATH for WordPad and Notepad
// (which is why there is nothing here for IsWindows64 or GetProgramFilesDir: they only serve the
// search for WordPad).
#include "shell.h"

#include "runtime_folder.h"
#include "utf.h"
#include "window_search.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Strings = std::vector<std::string>;

constexpr auto kPollInterval = std::chrono::milliseconds(25);
constexpr auto kQueryTimeout = std::chrono::seconds(10);

// The desktop's text viewers, in order of preference, each looked for on PATH.
constexpr const char *kTextViewers[] = {"mousepad", "gedit", "gnome-text-editor", "kwrite", "kate",
                                        "pluma",    "xed",   "leafpad",           "featherpad"};
// How text viewers caption a window that shows a file: its name, then one of these; a changed
// file's caption starts with '*'.
constexpr const char16_t *kViewerCaptionEnds[] = {u" - Mousepad", u" - Leafpad"};
constexpr auto kWindowPollInterval = std::chrono::milliseconds(10);

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool isRegularFile(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isExecutableFile(const std::string &path)
{
    return isRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

// The first executable file `name` in the folders of PATH; empty when there is none. Empty
// pieces of PATH (the working folder) are not searched.
std::string findOnPath(const std::string &name)
{
    const std::string path = environment("PATH");
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            const std::string candidate = path.substr(start, end - start) + '/' + name;
            if (isExecutableFile(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

// "https://...", "mailto:...": a scheme of two or more characters before the colon (one letter
// and a colon is a Windows drive, not an address).
bool isAddress(const std::string &text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::optional<Strings> toUtf8All(const std::vector<std::u16string> &texts)
{
    Strings converted;
    for (const std::u16string &text : texts) {
        std::optional<std::string> utf8 = toUtf8(text);
        if (!utf8)
            return std::nullopt;
        converted.push_back(std::move(*utf8));
    }
    return converted;
}

struct Started {
    pid_t pid = -1;
    int error = 0;
};

// Starts command[0] (a path) with command as its arguments. The new process gets standard input
// from /dev/null, standard output on `outputFd` when one is given, no other descriptor of this
// process, default signal handling, and with `ownSession` a session of its own, so that it
// outlives a terminal this program was started from.
Started spawn(const Strings &command, const std::string &folder, bool ownSession, int outputFd = -1)
{
    std::vector<char *> argv;
    for (const std::string &argument : command)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    sigdelset(&allSignals, SIGKILL);
    sigdelset(&allSignals, SIGSTOP);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                             (ownSession ? POSIX_SPAWN_SETSID : 0)));

    Started started;
    started.error = ::posix_spawn(&started.pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started.error != 0)
        started.pid = -1;
    return started;
}

// Collects a started process that this one does not wait for, once it ends, so that none is
// left behind as a zombie; `ended`, when given, then hears whether it ended with exit code 0.
void reapWhenEnded(pid_t pid, const OpenedCallback &ended = {})
{
    try {
        std::thread([pid, ended] {
            int status = 0;
            pid_t waited = 0;
            while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
            }
            if (ended)
                ended(waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the ended process stays a zombie until this program ends, and its
        // end is not known; it counts as having taken what it was given.
        if (ended)
            ended(true);
    }
}

// Runs a short query program to its end; its standard output when it ended with exit code 0.
std::optional<std::string> queryOutput(const Strings &command)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    const Started started = spawn(command, {}, false, pipeFds[1]);
    ::close(pipeFds[1]);
    if (started.error != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    std::string output;
    bool complete = false; // its output has ended, so the program is ending too
    const auto deadline = Clock::now() + kQueryTimeout;
    while (!complete) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (left <= 0 || ::poll(&readable, 1, int(left)) == 0)
            break;
        char buffer[1024];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            complete = true;
    }
    ::close(pipeFds[0]);
    if (!complete)
        ::kill(started.pid, SIGKILL); // a query that hangs
    int status = 0;
    while (::waitpid(started.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

// The first line of a query's output, without surrounding blanks.
std::string firstLine(const std::optional<std::string> &output)
{
    if (!output)
        return {};
    std::string line = output->substr(0, output->find('\n'));
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// The program of a desktop entry: the first word of its Exec line, found on PATH unless it is a
// path; empty when there is no such entry or program.
std::string desktopEntryProgram(const std::string &desktopId)
{
    std::string dataHome = environment("XDG_DATA_HOME");
    if (!dataHome.starts_with('/'))
        dataHome = environment("HOME") + "/.local/share";
    std::string dataDirs = environment("XDG_DATA_DIRS");
    if (dataDirs.empty())
        dataDirs = "/usr/local/share:/usr/share";
    std::size_t start = 0;
    std::string folders = dataHome + ':' + dataDirs;
    while (start < folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::ifstream entry(folders.substr(start, end - start) + "/applications/" + desktopId);
        start = end + 1;
        std::string line;
        bool inMainGroup = false;
        while (std::getline(entry, line)) {
            if (line.starts_with('['))
                inMainGroup = line == "[Desktop Entry]";
            else if (inMainGroup && line.starts_with("Exec=")) {
                std::string exec = line.substr(5);
                std::string program;
                if (exec.starts_with('"'))
                    program = exec.substr(1, exec.find('"', 1) - 1);
                else
                    program = exec.substr(0, exec.find(' '));
                if (program.find('/') == std::string::npos)
                    program = findOnPath(program);
                return isExecutableFile(program) ? program : std::string();
            }
        }
    }
    return {};
}

// The program that the desktop opens the document with by default, or nullopt with the reason in
// outCode: the system's error number for a missing document, else kNoProgramForDocument.
std::optional<std::string> programForDocument(const std::string &document, std::uint32_t &outCode)
{
    struct stat info {};
    if (::stat(document.c_str(), &info) != 0) {
        outCode = std::uint32_t(errno);
        return std::nullopt;
    }
    outCode = kNoProgramForDocument;
    const std::string xdgMime = findOnPath("xdg-mime");
    if (xdgMime.empty())
        return std::nullopt;
    const std::string type = firstLine(queryOutput({xdgMime, "query", "filetype", document}));
    if (type.empty())
        return std::nullopt;
    std::string desktopId = firstLine(queryOutput({xdgMime, "query", "default", type}));
    desktopId = desktopId.substr(0, desktopId.find(';'));
    if (desktopId.empty())
        return std::nullopt;
    std::string program = desktopEntryProgram(desktopId);
    if (program.empty())
        return std::nullopt;
    return program;
}

// Starts a command on its own, not waited for; `started` hears at once whether it started.
void startDetached(const Strings &command, const std::string &folder, const OpenedCallback &started)
{
    const Started result = spawn(command, folder, true);
    if (result.error == 0)
        reapWhenEnded(result.pid);
    if (started)
        started(result.error == 0);
}

// Hands a document or address to the desktop's opener, never running it. The opener ends
// unsuccessfully when no program of the desktop could take it, so `opened` hears its end.
void openWithDesktop(const std::string &file, const std::string &folder, const OpenedCallback &opened)
{
    const std::string opener = findOnPath("xdg-open");
    const Started started = opener.empty() ? Started{-1, ENOENT} : spawn({opener, file}, folder, true);
    if (started.error == 0)
        reapWhenEnded(started.pid, opened);
    else if (opened)
        opened(false);
}

void executeFile(const std::string &file, const Strings &arguments, const std::string &folder,
                 const OpenedCallback &opened)
{
    if (isAddress(file) || !isExecutableFile(file)) {
        openWithDesktop(file, folder, opened);
        return;
    }
    Strings command{file};
    command.insert(command.end(), arguments.begin(), arguments.end());
    startDetached(command, folder, opened);
}

bool executeAndWait(const std::string &document, std::uint32_t &outCode, const std::string &program,
                    const Strings &parameters, const std::string &workingFolder, std::uint32_t timeLimitMs)
{
    Strings command;
    if (program.empty()) {
        std::optional<std::string> found = programForDocument(document, outCode);
        if (!found)
            return false;
        command.push_back(std::move(*found));
    } else {
        command.push_back(program);
    }
    outCode = kProgramFound;
    command.push_back(document);
    command.insert(command.end(), parameters.begin(), parameters.end());

    const Started started = spawn(command, workingFolder, false);
    if (started.error != 0) {
        outCode = std::uint32_t(started.error);
        return false;
    }
    const auto start = Clock::now();
    int status = 0;
    for (;;) {
        const pid_t waited = ::waitpid(started.pid, &status, WNOHANG);
        if (waited == started.pid)
            break;
        if (waited < 0 && errno != EINTR)
            return false; // nothing left to wait for or collect
        std::this_thread::sleep_for(kPollInterval);
        if (timeLimitMs != kNoTimeLimit && Clock::now() - start > std::chrono::milliseconds(timeLimitMs)) {
            reapWhenEnded(started.pid); // it goes on running
            return false;
        }
    }
    outCode = WIFEXITED(status) ? std::uint32_t(WEXITSTATUS(status)) : 128 + std::uint32_t(WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void ExecuteFile(std::u16string_view file, const std::vector<std::u16string> &arguments, std::u16string_view folder,
                 const OpenedCallback &opened)
{
    const std::optional<std::string> target = toUtf8(file);
    const std::optional<Strings> argumentsUtf8 = toUtf8All(arguments);
    const std::optional<std::string> folderUtf8 = toUtf8(folder);
    if (target && !target->empty() && argumentsUtf8 && folderUtf8)
        executeFile(*target, *argumentsUtf8, *folderUtf8, opened);
    else if (opened)
        opened(false);
}

bool ExecuteAndWait(std::u16string_view document, std::uint32_t &outCode, std::u16string_view program,
                    const std::vector<std::u16string> &parameters, std::u16string_view workingFolder,
                    std::uint32_t timeLimitMs)
{
    const std::optional<std::string> documentUtf8 = toUtf8(document);
    const std::optional<std::string> programUtf8 = toUtf8(program);
    const std::optional<Strings> parametersUtf8 = toUtf8All(parameters);
    const std::optional<std::string> folderUtf8 = toUtf8(workingFolder);
    if (!documentUtf8 || !programUtf8 || !parametersUtf8 || !folderUtf8) {
        outCode = EINVAL;
        return false;
    }
    return executeAndWait(*documentUtf8, outCode, *programUtf8, *parametersUtf8, *folderUtf8, timeLimitMs);
}

std::u16string GetTempDir()
{
    // Opening it creates our own folder under the temporary folder when there is no runtime folder.
    const int folderFd = posix::openRuntimeFolder();
    if (folderFd >= 0)
        ::close(folderFd);
    const std::string folder = posix::runtimeFolderPath();
    return fromUtf8(folder == "/" ? folder : folder + '/').value_or(u"");
}

bool WriteFileForProgram(std::u16string_view folder, std::u16string_view name, std::string_view bytes)
{
    const std::optional<std::string> folderUtf8 = toUtf8(folder);
    const std::optional<std::string> nameUtf8 = toUtf8(name);
    if (!folderUtf8 || !nameUtf8 || nameUtf8->empty() || *nameUtf8 == "." || *nameUtf8 == ".." ||
        nameUtf8->find('/') != std::string::npos)
        return false;

    // The folder itself must be ours and closed to others; it is held open, so the checks and
    // the writes concern the same folder.
    const int folderFd = posix::openPrivateFolder(*folderUtf8);
    if (folderFd < 0)
        return false;

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = '.' + *nameUtf8 + ".~" + std::to_string(::getpid()) + '.' + std::to_string(attempt);
        fd = ::openat(folderFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    bool written = fd >= 0;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += written ? std::size_t(n) : 0;
    }
    if (fd >= 0)
        written = ::close(fd) == 0 && written;
    // The rename replaces a file, link, pipe or socket by that name without looking inside it; an
    // empty folder there is removed first.
    if (written && ::renameat(folderFd, temporary.c_str(), folderFd, nameUtf8->c_str()) != 0) {
        written = errno == EISDIR && ::unlinkat(folderFd, nameUtf8->c_str(), AT_REMOVEDIR) == 0 &&
                  ::renameat(folderFd, temporary.c_str(), folderFd, nameUtf8->c_str()) == 0;
    }
    if (!written && fd >= 0)
        ::unlinkat(folderFd, temporary.c_str(), 0);
    ::close(folderFd);
    return written;
}

bool ShowTextFile(std::u16string_view path, bool wait, const OpenedCallback &opened)
{
    const std::optional<std::string> file = toUtf8(path);
    if (!file || !isRegularFile(*file))
        return false;
    // A viewer that already shows the file (by its name exactly) comes to the front instead of a
    // second one.
    const std::u16string fileName(path.substr(path.find_last_of(u'/') + 1));
    for (const char16_t *captionEnd : kViewerCaptionEnds) {
        for (const std::u16string &caption : {fileName + captionEnd, u'*' + fileName + captionEnd}) {
            const WindowHandle window = FindWindowByCaption(caption);
            if (!window)
                continue;
            ForceForegroundWindow(window);
            while (wait && FindWindowByCaption(caption))
                std::this_thread::sleep_for(kWindowPollInterval);
            if (opened)
                opened(true);
            return true;
        }
    }
    std::uint32_t outCode = 0;
    for (const char *name : kTextViewers) {
        const std::string viewer = findOnPath(name);
        if (viewer.empty())
            continue;
        if (wait)
            return executeAndWait(*file, outCode, viewer, {}, {}, kNoTimeLimit);
        executeFile(viewer, {*file}, {}, opened);
        return true;
    }
    if (wait)
        return executeAndWait(*file, outCode, {}, {}, {}, kNoTimeLimit);
    openWithDesktop(*file, {}, opened); // a text file with the execute bit is still only shown
    return true;
}

} // namespace platform
