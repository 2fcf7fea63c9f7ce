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

// An unconvertible text comes out as an empty string, so a caller cannot tell it from a text that
// was empty.
std::string utf8(std::u16string_view text)
{
    return platform::toUtf8(text).value_or(std::string());
}

} // namespace

StoreRoot::StoreRoot()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lexomat-store-XXXXXX").string();
    // mkdtemp replaces the six X in place, so afterwards pattern holds the name of the folder it
    // made.
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort(); // no scratch folder, no test: never fall back to a real place
    m_parent = platform::fromUtf8(pattern).value();
    // Only the path is set here; the folder "store" is not created, so the scratch folder starts
    // out empty.
    m_root = m_parent + u"/store";
}

// Removes the whole scratch folder, which also takes the link targets lying beside the root. The
// error_code overload keeps a failed removal from throwing out of the destructor.
StoreRoot::~StoreRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(utf8(m_parent), ignored);
}

namespace {

// How a damaged value is put in place: its bytes written as a file, or something else there.
enum class Plant { Bytes, Fifo, LinkToAValue, TooLarge, NoAccess };

struct Planted {
    const char16_t *name;
    Plant how;
    std::string_view bytes;
    std::optional<platform::ValueType> shownType;
    const char *what;
};

// The index in this table is the kind number that callers pass. A type is shown only where an
// ordinary, readable file of acceptable size starts with a complete line naming a known type;
// "REG_SZ" without its line break shows none. The bytes become string_views from plain literals,
// so an embedded NUL would cut an entry short.
constexpr Planted kPlanted[] = {
    {u"KeinTyp", Plant::Bytes, "Arial", std::nullopt, "raw content without a type line"},
    {u"Leer", Plant::Bytes, "", std::nullopt, "an empty file"},
    {u"TypOhneZeile", Plant::Bytes, "REG_SZ", std::nullopt, "a type without its line break"},
    {u"FremderTyp", Plant::Bytes, "REG_BINARY\n\x01\x02", std::nullopt, "a type the store does not know"},
    {u"ZahlBuchstaben", Plant::Bytes, "REG_DWORD\nabc", platform::ValueType::Integer, "REG_DWORD with letters"},
    {u"ZahlZuGross", Plant::Bytes, "REG_DWORD\n99999999999", platform::ValueType::Integer,
     "REG_DWORD far beyond 32 bits"},
    {u"ZahlKnappZuGross", Plant::Bytes, "REG_DWORD\n2147483648", platform::ValueType::Integer,
     "REG_DWORD one beyond INT32_MAX"},
    {u"ZahlKnappZuKlein", Plant::Bytes, "REG_DWORD\n-2147483649", platform::ValueType::Integer,
     "REG_DWORD one below INT32_MIN"},
    {u"ZahlLeer", Plant::Bytes, "REG_DWORD\n", platform::ValueType::Integer, "REG_DWORD without a number"},
    {u"ZahlMitRest", Plant::Bytes, "REG_DWORD\n12abc", platform::ValueType::Integer, "REG_DWORD with trailing letters"},
    {u"TextKaputt", Plant::Bytes, "REG_SZ\nGr\xC3", platform::ValueType::String, "REG_SZ cut inside a UTF-8 sequence"},
    {u"TextSurrogat", Plant::Bytes, "REG_SZ\n\xED\xA0\x80", platform::ValueType::String,
     "REG_SZ with an encoded surrogate"},
    {u"Fifo", Plant::Fifo, "", std::nullopt, "a FIFO"},
    {u"Verknuepfung", Plant::LinkToAValue, "REG_SZ\n1", std::nullopt, "a symbolic link to a value file"},
    {u"Riesig", Plant::TooLarge, "REG_SZ\n", std::nullopt, "a file of 2 MiB, beyond the limit"},
    {u"Gesperrt", Plant::NoAccess, "REG_SZ\n1", std::nullopt, "a value file its owner may not read"},
};

// `path` is the value's file; a link points to `aside`, a file outside every key.
bool plant(const Planted &p, const std::string &path, const std::string &aside)
{
    switch (p.how) {
    case Plant::Bytes:
        return posix::writeRaw(path, p.bytes);
    case Plant::Fifo:
        // Unlike writeRaw, which overwrites, mkfifo and symlink fail when the path is already
        // taken.
        return ::mkfifo(path.c_str(), 0600) == 0;
    case Plant::LinkToAValue:
        return posix::writeRaw(aside, p.bytes) && ::symlink(aside.c_str(), path.c_str()) == 0;
    case Plant::TooLarge:
        return posix::writeRaw(path, std::string(p.bytes) + std::string(2 << 20, 'a'));
    // The user check comes first so that nothing is written for the super-user. The mode is
    // cleared last because the file must still be writable when its bytes go in.
    case Plant::NoAccess:
        // The super-user reads it all the same.
        return ::geteuid() != 0 && posix::writeRaw(path, p.bytes) && ::chmod(path.c_str(), 0) == 0;
    }
    return false;
}

} // namespace

std::size_t StoreRoot::damagedKinds() const
{
    return std::size(kPlanted);
}

std::optional<DamagedValue> StoreRoot::plantDamagedValue(std::u16string_view keyPath, std::size_t kind,
                                                         std::u16string_view name) const
{
    // The index is not checked: kind must be below damagedKinds().
    const Planted &p = kPlanted[kind];
    const std::u16string valueName = name.empty() ? std::u16string(p.name) : std::u16string(name);
    const std::string file = posix::keyFolderOf(*this, keyPath) + '/' + utf8(valueName);
    // The link target is numbered by kind, so links of one kind planted under several names share
    // one file.
    if (!plant(p, file, utf8(m_parent) + "/ziel-" + std::to_string(kind)))
        return std::nullopt;
    return DamagedValue{valueName, p.shownType, p.what};
}

// A planted link puts its "ziel-" file beside the root, so after that this returns false. An empty
// scratch folder counts as true.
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
    // The added backslash flushes the last part, and empty parts are skipped: "\Software\Lexomat"
    // gives root/Software/Lexomat, just as it does without the leading backslash. Splitting bytes
    // is sound because UTF-8 never uses the backslash byte inside a longer sequence.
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
    // Flushing pushes buffered bytes out while an error can still be reported; a file that did not
    // open also ends up as false here.
    return static_cast<bool>(out.flush());
}

std::optional<unsigned> permissions(const std::string &path)
{
    struct stat info {};
    // lstat describes a symbolic link itself, not the file it points to.
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    // The mask drops the file type bits: a regular file with mode 0100600 yields 0600.
    return static_cast<unsigned>(info.st_mode & 07777);
}

// The order is unspecified, "." and ".." are not included, and a folder that cannot be opened
// gives an empty list.
std::vector<std::string> entries(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    return names;
}

// Waiting for the child matters: until it is reaped, a finished process still occupies its pid as
// a zombie. Returns -1 when fork fails.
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
    // The old value is copied before the change, since setenv may invalidate the pointer from
    // getenv. An empty m_old means the variable was unset, which differs from set but empty.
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

// umask returns the previous mask while setting the new one. The mask belongs to the whole
// process, so it affects every thread until the destructor restores it.
UmaskOverride::UmaskOverride(mode_t mask)
    : m_old(::umask(mask))
{
}

UmaskOverride::~UmaskOverride()
{
    ::umask(m_old);
}

// Ends and reaps the children that nobody has collected, so none outlives the test that started
// it.
Children::~Children()
{
    for (const pid_t pid : m_running) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// The child runs body and leaves through _exit, so it never returns into the test runner and runs
// no exit handlers. An exception yields code 99. The parent gets the pid, or -1 when fork fails,
// and then nothing is recorded.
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

// Blocks until the child ends, retrying when a signal interrupts the wait. Returns the exit code,
// or -1 if a signal killed the child or the wait failed.
int Children::wait(pid_t pid)
{
    int status = 0;
    pid_t got = -1;
    do {
        got = ::waitpid(pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    forget(pid);
    return got == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Children::kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    forget(pid);
}

bool Children::ended(pid_t pid, int *exitCode)
{
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs; then exitCode is left untouched
    // and the pid stays recorded.
    if (::waitpid(pid, &status, WNOHANG) != pid)
        return false;
    forget(pid);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

// Once reaped, a pid may be given to an unrelated process, so it must leave the list before the
// destructor sends SIGKILL to what remains. An unknown pid changes nothing.
void Children::forget(pid_t pid)
{
    m_running.erase(std::remove(m_running.begin(), m_running.end(), pid), m_running.end());
}

} // namespace posix
} // namespace storetest
