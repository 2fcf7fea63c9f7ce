// Reading files found in folders on POSIX: stat first, then a non-blocking open, then fstat.
#include "regular_file.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The three expected errors become kinds of their own without a number; the others keep their
// errno for the caller.
FileFailure systemFailure(int error)
{
    switch (error) {
    case ENOENT:
        return {FileError::Missing};
    case EISDIR:
        return {FileError::Folder};
    case ELOOP: // O_NOFOLLOW met a symbolic link
        return {FileError::NotRegular};
    default:
        return {FileError::Failed, error};
    }
}

// Run on the path and again on the open file. The limit is inclusive: with maxBytes 100, a file of
// 100 bytes passes and one of 101 is TooLarge. After lstat a symbolic link ends as NotRegular
// here.
std::optional<FileFailure> kindFailure(const struct stat &info, std::uint64_t maxBytes)
{
    if (S_ISDIR(info.st_mode))
        return FileFailure{FileError::Folder};
    if (!S_ISREG(info.st_mode))
        return FileFailure{FileError::NotRegular};
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return FileFailure{FileError::TooLarge};
    return std::nullopt;
}

} // namespace

void closeDescriptor(int fd) noexcept
{
    ::close(fd);
}

FileResult<FileHandle> openRegularFile(const std::string &path, Links links, std::uint64_t maxBytes, OthersMay)
{
    struct stat info {};
    if ((links == Links::Follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
        return systemFailure(errno);
    if (const std::optional<FileFailure> failure = kindFailure(info, maxBytes))
        return *failure;

    // Should a FIFO take the file's place after the stat, O_NONBLOCK keeps the open from waiting
    // for a writer; O_NOCTTY keeps a terminal from becoming the controlling one.
    int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    FileHandle file(::open(path.c_str(), flags));
    if (file.get() < 0)
        return systemFailure(errno);
    // What was looked at may have been replaced before the open; the open file is what counts.
    if (::fstat(file.get(), &info) != 0)
        return systemFailure(errno);
    if (const std::optional<FileFailure> failure = kindFailure(info, maxBytes))
        return *failure;
    return file;
}

// Appends to content and counts only the new bytes against maxBytes. On failure the bytes read so
// far stay in content.
std::optional<FileFailure> readToEnd(const FileHandle &file, std::uint64_t maxBytes, std::string &content)
{
    // One byte more than the file holds, so that its growth shows in the first read. Room for the
    // read that finds the end (or more growth) is reserved with it: the bytes read are never moved.
    struct stat info {};
    // Only a hint for the first read: when fstat fails it is 0, and the loop still reads to the
    // end.
    const std::uint64_t size = ::fstat(file.get(), &info) == 0 && info.st_size > 0 ? info.st_size : 0;
    constexpr std::size_t kMoreChunk = 64 * 1024;
    // The smaller of size and limit bounds the reservation. A file of 10 bytes gets a chunk of 11:
    // the first read normally returns 10, the next returns 0 and ends the loop.
    std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)) + 1;
    const std::size_t start = content.size();
    content.reserve(start + chunk + kMoreChunk);
    for (;;) {
        const std::size_t used = content.size();
        content.resize(used + chunk);
        const ssize_t n = ::read(file.get(), content.data() + used, chunk);
        // Cuts off the part the read did not fill; a failed read (-1) counts as 0 bytes.
        content.resize(used + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n == 0)
            return std::nullopt;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileFailure{FileError::Failed, errno};
        }
        if (content.size() - start > maxBytes)
            return FileFailure{FileError::TooLarge};
        chunk = kMoreChunk;
    }
}

// May return fewer bytes than asked for; 0 for a non-empty buffer means the end of the file.
FileResult<std::size_t> readSome(const FileHandle &file, char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return FileFailure{FileError::Failed, errno};
    }
}

// 0 stands for an empty file and for a size that could not be had.
std::uint64_t currentSize(const FileHandle &file)
{
    struct stat info {};
    return ::fstat(file.get(), &info) == 0 && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// Meant for comparing whole: the nanoseconds are not padded, so 5 s and 7 ns gives "5.7". The
// change time also shows a rewrite whose modification time was set back. Empty when fstat fails.
std::string fileStamp(const FileHandle &file)
{
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return {};
    const auto time = [](const timespec &t) { return std::to_string(t.tv_sec) + '.' + std::to_string(t.tv_nsec); };
    return std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' + std::to_string(info.st_size) +
           ':' + time(info.st_mtim) + ':' + time(info.st_ctim);
}

} // namespace platform
