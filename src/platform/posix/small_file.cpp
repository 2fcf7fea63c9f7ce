// Opened with O_NONBLOCK, so that a FIFO under the name cannot hang the caller, and judged on
// the open descriptor, so that what is read is what was checked.
#include "small_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Reads a whole regular file into memory, up to a byte limit, and skips the read when the caller's
// stamp still matches. ReadSmallFile opens the path once and takes both the checks and the bytes
// from that descriptor, which Descriptor closes on every return. StampOf turns the fstat result
// into the text that a later call can pass back as knownStamp.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string StampOf(const struct stat &info)
{
    // The nanoseconds are not padded: 5 s and 70 ns give "5.70". Stamps are thus fit for comparing
    // as equal, not for ordering.
    const auto time = [](const timespec &t) { return std::to_string(t.tv_sec) + '.' + std::to_string(t.tv_nsec); };
    return std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' + std::to_string(info.st_size) +
           ':' + time(info.st_mtim) + ':' + time(info.st_ctim);
}

} // namespace

SmallFile ReadSmallFile(const std::string &path, std::uint64_t maxBytes, const std::string &knownStamp)
{
    SmallFile result;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            result.status = SmallFileStatus::Missing;
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return result;
    if (S_ISDIR(info.st_mode)) {
        result.status = SmallFileStatus::Missing;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = SmallFileStatus::NotAFile;
        return result;
    }
    if (std::uint64_t(info.st_size) > maxBytes) {
        result.status = SmallFileStatus::TooLarge;
        return result;
    }
    // Taken before the read, so a write that comes later leaves an older stamp with the bytes.
    result.stamp = StampOf(info);
    if (!knownStamp.empty() && result.stamp == knownStamp) {
        result.status = SmallFileStatus::Unchanged;
        return result;
    }
    // The file may grow after fstat: never read past the limit.
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // A fresh result drops the stamp and the bytes read so far.
        if (n < 0)
            return SmallFile{};
        if (n == 0)
            break;
        // With a limit of 100000, reads of 65536 and 40000 bytes make 105536, so the second is
        // refused before it is appended.
        if (result.bytes.size() + std::size_t(n) > maxBytes)
            return SmallFile{SmallFileStatus::TooLarge, {}, {}};
        result.bytes.append(chunk, std::size_t(n));
    }
    result.status = SmallFileStatus::Read;
    return result;
}

} // namespace platform
