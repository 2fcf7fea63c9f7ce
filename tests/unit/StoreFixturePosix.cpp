// The store test fixture for the POSIX backend: a store root is a folder inside a fresh mkdtemp
// folder, and a damaged value is a value file written by hand.
#include "StoreFixturePosix.h"

#include "utf.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storetest {

namespace {

// A conversion that fails gives an empty string, so a caller sees no separate sign of the failure.
std::string utf8(std::u16string_view text)
{
    return platform::toUtf8(text).value_or(std::string());
}

} // namespace

StoreRoot::StoreRoot()
{
    // mkdtemp replaces the six X in place and creates the folder, so the pattern has to be a
    // writable string that is read back afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "lexomat-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort(); // no scratch folder, no test: never fall back to a real place
    m_parent = platform::fromUtf8(pattern).value();
    // The root sits one level below the scratch folder, so that anything written beside it shows
    // up in nothingOutsideRoot. It is merely named here, not created.
    m_root = m_parent + u"/store";
}

StoreRoot::~StoreRoot()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(utf8(m_parent), ignored);
}

// The key's folder must exist already, since writeRaw creates a file but no folder. A value that
// could not be written is left out of the result, which may therefore be shorter than the table,
// or empty.
std::vector<DamagedValue> StoreRoot::plantDamagedValues(std::u16string_view keyPath) const
{
    using platform::ValueType;
    // shownType is the type that a complete, known first line still announces although the content
    // is bad. It is nullopt where no such line can be read, as with REG_SZ lacking its line break.
    struct Planted {
        const char16_t *name;
        std::string_view bytes;
        std::optional<ValueType> shownType;
        const char *what;
    };
    // The two texts fail for different reasons: C3 opens a two-byte sequence that has no second
    // byte, while ED A0 80 is complete but would decode to U+D800, which UTF-8 forbids.
    static constexpr Planted planted[] = {
        {u"KeinTyp", "Arial", std::nullopt, "raw content without a type line"},
        {u"Leer", "", std::nullopt, "an empty file"},
        {u"TypOhneZeile", "REG_SZ", std::nullopt, "a type without its line break"},
        {u"FremderTyp", "REG_BINARY\n\x01\x02", std::nullopt, "a type the store does not know"},
        {u"ZahlBuchstaben", "REG_DWORD\nabc", ValueType::Integer, "REG_DWORD with letters"},
        {u"ZahlZuGross", "REG_DWORD\n99999999999", ValueType::Integer, "REG_DWORD far beyond 32 bits"},
        {u"ZahlKnappZuGross", "REG_DWORD\n2147483648", ValueType::Integer, "REG_DWORD one beyond INT32_MAX"},
        {u"ZahlKnappZuKlein", "REG_DWORD\n-2147483649", ValueType::Integer, "REG_DWORD one below INT32_MIN"},
        {u"ZahlLeer", "REG_DWORD\n", ValueType::Integer, "REG_DWORD without a number"},
        {u"ZahlMitRest", "REG_DWORD\n12abc", ValueType::Integer, "REG_DWORD with trailing letters"},
        {u"TextKaputt", "REG_SZ\nGr\xC3", ValueType::String, "REG_SZ cut inside a UTF-8 sequence"},
        {u"TextSurrogat", "REG_SZ\n\xED\xA0\x80", ValueType::String, "REG_SZ with an encoded surrogate"},
    };
    std::vector<DamagedValue> values;
    const std::string folder = posix::keyFolderOf(*this, keyPath);
    for (const Planted &p : planted) {
        if (posix::writeRaw(folder + '/' + utf8(p.name), p.bytes))
            values.push_back({p.name, p.shownType, p.what});
    }
    return values;
}

// Looks at the direct children of the scratch folder. With no entries the answer is true as well,
// so it also holds before the store folder exists.
bool StoreRoot::nothingOutsideRoot() const
{
    const std::vector<std::string> names = posix::entries(utf8(m_parent));
    return std::all_of(names.begin(), names.end(), [](const std::string &name) { return name == "store"; });
}

namespace posix {

std::string folderOf(const StoreRoot &root)
{
    return utf8(root.root());
}

std::string keyFolderOf(const StoreRoot &root, std::u16string_view keyPath)
{
    std::string folder = folderOf(root);
    std::string part;
    // The added backslash flushes the last part. Splitting by bytes works because no byte of a
    // multi-byte UTF-8 character equals a backslash.
    for (const char c : utf8(keyPath) + '\\') {
        if (c != '\\') {
            part += c;
        } else if (!part.empty()) {
            folder += '/' + part;
            part.clear();
        }
    }
    return folder;
}

// nullopt means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> readRaw(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeRaw(const std::string &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check brings a late write error into the result. A failed open also ends
    // here as false.
    return static_cast<bool>(out.flush());
}

std::optional<unsigned> permissions(const std::string &path)
{
    struct stat info {};
    // lstat describes a link itself and not its target. The mask then drops the file type but
    // keeps setuid, setgid and sticky: 0100600 becomes 0600.
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<unsigned>(info.st_mode & 07777);
}

// A folder that cannot be opened gives an empty list, and the order of the names is unspecified.
std::vector<std::string> entries(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

// Gives the number of a process that has already ended. Waiting for the child removes its zombie,
// which would otherwise still count as an existing process. A failed fork is passed on as -1.
pid_t deadPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
    return pid;
}

EnvOverride::EnvOverride(const char *name, std::optional<std::string> value)
    : m_name(name)
{
    // The old value is copied, because the pointer from getenv may become invalid once the
    // variable is changed. A variable that was unset leaves m_old empty, and the destructor then
    // unsets it again.
    if (const char *old = std::getenv(name))
        m_old = old;
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

EnvOverride::~EnvOverride()
{
    if (m_old)
        ::setenv(m_name.c_str(), m_old->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

// umask returns the mask it replaces, so setting and remembering are one call. The mask belongs to
// the whole process, so nested overrides must end in reverse order.
UmaskOverride::UmaskOverride(mode_t mask)
    : m_old(::umask(mask))
{
}

UmaskOverride::~UmaskOverride()
{
    ::umask(m_old);
}

Children::~Children()
{
    // Children still listed are killed and reaped, so a test that stops early leaves no process
    // behind.
    for (const pid_t pid : m_running) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// The child leaves through _exit, so it neither returns into the test run nor runs exit handlers
// or flushes stdio buffers copied from the parent. An exception from the body ends it with code
// 99.
pid_t Children::spawn(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    if (pid > 0)
        m_running.push_back(pid);
    return pid;
}

int Children::wait(pid_t pid)
{
    int status = 0;
    pid_t got = -1;
    // A signal may interrupt the wait, which then has to be repeated.
    do {
        got = ::waitpid(pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    // Once reaped, the number may be given to another process, so it must leave the list before
    // the destructor could kill it.
    forget(pid);
    // -1 stands for a child ended by a signal or a failed wait; normal exit codes run from 0 to
    // 255.
    return got == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Children::kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    forget(pid);
}

// Polls without blocking: waitpid gives 0 while the child runs, so the answer is false and
// exitCode stays untouched. The call that returns true also reaps the child, so ask once and keep
// the code.
bool Children::ended(pid_t pid, int *exitCode)
{
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) != pid)
        return false;
    forget(pid);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

void Children::forget(pid_t pid)
{
    m_running.erase(std::remove(m_running.begin(), m_running.end(), pid), m_running.end());
}

} // namespace posix
} // namespace storetest
