// The per-user store on POSIX: a folder tree under $XDG_CONFIG_HOME/lexomat (~/.config/lexomat),
// one folder a key, one file a value. A value file starts with its type on a line of its own,
// "REG_SZ" (then UTF-8 text) or "REG_DWORD" (then a signed decimal number). Writes go to a
// temporary file ".~PID.N" in the same folder and are renamed over the value, which is atomic.
// Folders are private to the user (0700), files 0600. Each writer removes the temporary files that
// killed writers left in the key it writes.
#include "store.h"

#include "key_folder.h"
#include "regular_file.h"
#include "utf.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using posix::fileName;
using posix::keyFolder;
using posix::kTempPrefix;
using posix::rootFolder;

constexpr std::string_view kStringTag = "REG_SZ\n";
constexpr std::string_view kIntegerTag = "REG_DWORD\n";
constexpr int kWriteAttempts = 5;

bool isDirectory(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether no part of the folder below the root is a symbolic link: a key is never reached through
// a link, as a value is never read through one, so that nothing is read, written or deleted in a
// folder the link points to. (The root itself may be a link: the user's own configuration.)
bool reachedWithoutLinks(const std::string &root, const std::string &folder)
{
    if (folder.size() <= root.size())
        return true;
    for (std::size_t slash = folder.find('/', root.size() + 1);; slash = folder.find('/', slash + 1)) {
        struct stat info {};
        if (::lstat(folder.substr(0, slash).c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// Creates the folder and its missing parents, each private to the user.
bool makeFolders(const std::string &folder)
{
    if (folder.empty() || isDirectory(folder))
        return !folder.empty();
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash)))
        return false;
    // mkdir's mode is cut by the umask; chmod makes it exactly private. A folder removed in
    // between by another process fails here, and the caller tries again.
    if (::mkdir(folder.c_str(), 0700) == 0)
        return ::chmod(folder.c_str(), 0700) == 0;
    return errno == EEXIST && isDirectory(folder);
}

// A lock on the folder that holds a key: writers share it while they make the key's folder and
// put a value in; deleteKey takes it alone, so it never removes a folder a writer is filling.
class ParentLock {
public:
    ParentLock(const std::string &keyFolder, int operation)
    {
        const std::size_t slash = keyFolder.find_last_of('/');
        const std::string parent = slash == std::string::npos || slash == 0 ? "/" : keyFolder.substr(0, slash);
        m_fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0 && ::flock(m_fd, operation) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~ParentLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ParentLock(const ParentLock &) = delete;
    ParentLock &operator=(const ParentLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A temporary file left by a writer that no longer runs.
bool isStaleTemp(std::string_view name)
{
    if (!name.starts_with(kTempPrefix))
        return false;
    name.remove_prefix(kTempPrefix.size());
    int pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    return error == std::errc() && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// The most a value's file may hold: the type line and 1 MiB of data, as much as one value of the
// registry's standard format takes. Anything larger was not written by the store.
constexpr std::uint64_t kMaxValueData = 1 << 20;
constexpr std::uint64_t kMaxValueFile = kIntegerTag.size() + kMaxValueData;

// Whether something that is not a folder lies under the name: a value, readable or not (a
// subkey's folder is no value).
bool holdsValue(int dirFd, const char *name)
{
    struct stat info {};
    return ::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode);
}

// Removes the temporary files of writers that were killed half-way.
void removeStaleTemps(const std::string &folder)
{
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (isStaleTemp(entry->d_name))
                ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
        ::closedir(dir);
    }
}

class PosixKey final : public StoreKey {
public:
    PosixKey(std::string root, std::string folder) : m_root(std::move(root)), m_folder(std::move(folder)) {}

    bool valueExists(std::u16string_view name) const override
    {
        const std::optional<std::string> path = valuePath(name);
        return path && holdsValue(AT_FDCWD, path->c_str());
    }

    StoreResult<ValueType> valueType(std::u16string_view name) const override
    {
        const auto content = read(name);
        if (!content.ok())
            return content.error();
        const std::optional<ValueType> type = typeOf(content.value());
        if (!type)
            return StoreError::Unreadable;
        return *type;
    }

    StoreResult<std::u16string> readString(std::u16string_view name) const override
    {
        const auto data = payload(name, ValueType::String);
        if (!data.ok())
            return data.error();
        std::optional<std::u16string> text = fromUtf8(data.value());
        if (!text)
            return StoreError::Unreadable;
        return std::move(*text);
    }

    StoreResult<std::int32_t> readInteger(std::u16string_view name) const override
    {
        const auto data = payload(name, ValueType::Integer);
        if (!data.ok())
            return data.error();
        std::string_view digits = data.value();
        if (digits.ends_with('\n'))
            digits.remove_suffix(1);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return StoreError::Unreadable;
        return value;
    }

    bool writeString(std::u16string_view name, std::u16string_view value) override
    {
        const std::optional<std::string> text = toUtf8(value);
        return text && text->size() <= kMaxValueData && write(name, std::string(kStringTag) + *text);
    }

    bool writeInteger(std::u16string_view name, std::int32_t value) override
    {
        return write(name, std::string(kIntegerTag) + std::to_string(value));
    }

    bool deleteValue(std::u16string_view name) override
    {
        const std::optional<std::string> path = valuePath(name);
        return path && ::unlink(path->c_str()) == 0;
    }

    std::vector<std::u16string> valueNames() const override
    {
        std::vector<std::u16string> names;
        DIR *dir = ::opendir(m_folder.c_str());
        if (!dir)
            return names;
        while (const dirent *entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == ".." || name.starts_with(kTempPrefix))
                continue;
            if (!holdsValue(::dirfd(dir), entry->d_name))
                continue;
            if (std::optional<std::u16string> utf16 = fromUtf8(name))
                names.push_back(std::move(*utf16));
        }
        ::closedir(dir);
        return names;
    }

private:
    std::optional<std::string> valuePath(std::u16string_view name) const
    {
        const std::optional<std::string> file = fileName(name);
        if (!file)
            return std::nullopt;
        return m_folder + '/' + *file;
    }

    static std::optional<ValueType> typeOf(std::string_view content)
    {
        if (content.starts_with(kStringTag))
            return ValueType::String;
        if (content.starts_with(kIntegerTag))
            return ValueType::Integer;
        return std::nullopt;
    }

    // The data after the type line, when the value holds the wanted type.
    StoreResult<std::string> payload(std::u16string_view name, ValueType wanted) const
    {
        auto content = read(name);
        if (!content.ok())
            return content.error();
        const std::optional<ValueType> type = typeOf(content.value());
        if (!type)
            return StoreError::Unreadable;
        if (*type != wanted)
            return StoreError::WrongType;
        std::string data = content.value().substr(wanted == ValueType::String ? kStringTag.size() : kIntegerTag.size());
        if (data.size() > kMaxValueData)
            return StoreError::Unreadable;
        return data;
    }

    StoreResult<std::string> read(std::u16string_view name) const
    {
        const std::optional<std::string> path = valuePath(name);
        if (!path)
            return StoreError::InvalidName;
        // A FIFO, a device, a link or a huge file in place of a value is a value that cannot be
        // fetched; a folder is a subkey, so no value is there.
        FileResult<std::string> content = readRegularFile(*path, Links::Refuse, kMaxValueFile);
        if (!content.ok()) {
            const FileError error = content.failure().error;
            return error == FileError::Missing || error == FileError::Folder ? StoreError::Missing
                                                                               : StoreError::Unreadable;
        }
        return std::move(content.value());
    }

    // The hand-off watcher deletes a key as soon as it is empty; the parent lock keeps it from
    // doing so while this write makes the key's folder and puts its temporary file in. Should an
    // ancestor key vanish meanwhile, the folders are made again and the write repeated.
    bool write(std::u16string_view name, const std::string &content)
    {
        const std::optional<std::string> path = valuePath(name);
        if (!path)
            return false;
        static std::atomic<unsigned> counter{0};
        const std::size_t slash = m_folder.find_last_of('/');
        const std::string parent = m_folder.substr(0, slash);
        for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
            if (!makeFolders(parent))
                continue;
            if (!reachedWithoutLinks(m_root, m_folder))
                return false;
            std::optional<ParentLock> lock(std::in_place, m_folder, LOCK_SH);
            if (!lock->held() || !makeFolders(m_folder))
                continue;
            removeStaleTemps(m_folder);
            const std::string temp = m_folder + '/' + std::string(kTempPrefix) + std::to_string(::getpid()) + '.' +
                                     std::to_string(counter++);
            const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                // EEXIST: a leftover of a killed writer whose process id came round again.
                if (errno == ENOENT || errno == EEXIST)
                    continue;
                return false;
            }
            // From here the temporary file keeps the folder (deleteKey removes only an empty one),
            // and the lock goes before the value is put in: the reader that the value wakes finds
            // the key free to delete once it has taken the value.
            lock.reset();
            const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, content);
            const bool closed = ::close(fd) == 0;
            if (written && closed && ::rename(temp.c_str(), path->c_str()) == 0)
                return true;
            const int failure = errno;
            ::unlink(temp.c_str());
            if (failure != ENOENT)
                return false;
        }
        return false;
    }

    std::string m_root;
    std::string m_folder;
};

} // namespace

UserStore UserStore::forCurrentUser()
{
    // The XDG rule: a relative XDG_CONFIG_HOME is ignored.
    const char *config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && config[0] == '/') {
        base = config;
    } else {
        const char *home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return UserStore(fromUtf8(base + "/lexomat").value_or(u""));
}

UserStore::UserStore(std::u16string root)
    : m_root(std::move(root))
{
}

std::unique_ptr<StoreKey> UserStore::openKey(std::u16string_view path, bool create) const
{
    const std::optional<std::string> root = rootFolder(m_root);
    const std::optional<std::string> folder = root ? keyFolder(*root, path) : std::nullopt;
    if (!folder || !reachedWithoutLinks(*root, *folder))
        return nullptr;
    bool there = create ? makeFolders(*folder) : isDirectory(*folder);
    // A key made here and still empty may be deleted at once by the hand-off watcher, even
    // before makeFolders has made it private: it is made again.
    for (int attempt = 1; create && !there && attempt < kWriteAttempts; ++attempt)
        there = makeFolders(*folder);
    if (!there)
        return nullptr;
    return std::make_unique<PosixKey>(*root, *folder);
}

bool UserStore::deleteKey(std::u16string_view path) const
{
    const std::optional<std::string> root = rootFolder(m_root);
    const std::optional<std::string> folder = root ? keyFolder(*root, path) : std::nullopt;
    if (!folder || *folder == *root || !reachedWithoutLinks(*root, *folder))
        return false;
    // Not waiting: while a writer is busy in the key it is not empty anyway.
    const ParentLock lock(*folder, LOCK_EX | LOCK_NB);
    if (!lock.held())
        return false;
    // Temporary files of writers that were killed half-way do not keep the key alive.
    removeStaleTemps(*folder);
    // rmdir refuses a folder that holds anything, so a value written meanwhile is never lost.
    return ::rmdir(folder->c_str()) == 0;
}

} // namespace platform
