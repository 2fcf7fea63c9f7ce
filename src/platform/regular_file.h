// Reading a file that the program found in a folder (a settings value, a word list, a sound cue,
// the change log). Whoever can write to that folder may have put a FIFO, a device node or a huge
// file under the expected name: an ordinary open of a FIFO waits for a writer for ever, a device
// may never end, and a huge file eats the memory. So the file is looked at before it is opened (a
// FIFO or a device is not opened at all), opened so that the open cannot block should one be put
// there in between, checked again on the open descriptor, and read only up to a limit that fits
// what it holds.
#pragma once

#include "owned.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class FileError {
    Missing,    // nothing under that name
    Folder,     // a folder under that name
    NotRegular, // a FIFO, a device, a socket, or a symbolic link where links are refused
    TooLarge,   // more bytes than the caller's limit
    Failed,     // the system refused; systemError tells why
};

struct FileFailure {
    FileError error = FileError::Failed;
    int systemError = 0; // the errno behind Failed, else 0
};

template <typename T>
class FileResult {
public:
    FileResult(T value) : m_value(std::move(value)) {}
    FileResult(FileFailure failure) : m_failure(failure) {}
    bool ok() const { return m_value.has_value(); }
    T &value() { return *m_value; }
    const T &value() const { return *m_value; }
    const FileFailure &failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    FileFailure m_failure;
};

enum class Links { Follow, Refuse };

// What other programs may do with the file while it is held open. Windows enforces it on every
// open of the file; POSIX has no such modes, so there it is no more than the caller's wish.
enum class OthersMay { ReadAndWrite, OnlyRead };

// The system's own close of a file descriptor; each backend has it.
void closeDescriptor(int fd) noexcept;
inline int noDescriptor() { return -1; }
// An open file descriptor, closed when destroyed.
using FileHandle = Owned<int, closeDescriptor, noDescriptor>;

// Opens a regular file of at most maxBytes for reading. The path is UTF-8 on every system.
FileResult<FileHandle> openRegularFile(const std::string &path, Links links, std::uint64_t maxBytes,
                                       OthersMay others = OthersMay::ReadAndWrite);

// Reads the rest of an open file onto content; a file that has grown beyond maxBytes meanwhile is
// TooLarge. What was read before a failure stays in content.
std::optional<FileFailure> readToEnd(const FileHandle &file, std::uint64_t maxBytes, std::string &content);

// Reads up to size bytes into buffer from the file position: how many arrived, 0 at the end of the
// file. Lets a caller look at a large file block by block while the block is still in the cache.
FileResult<std::size_t> readSome(const FileHandle &file, char *buffer, std::size_t size);

// The size the system reports for the open file now; 0 when it cannot tell. The file may still
// grow or shrink before it is read.
std::uint64_t currentSize(const FileHandle &file);

// openRegularFile and readToEnd in one.
FileResult<std::string> readRegularFile(const std::string &path, Links links, std::uint64_t maxBytes);

// Changes whenever the open file is replaced or written (identity, size, times); empty when the
// system cannot tell. Lets a caller keep what it made of a file until the file changes.
std::string fileStamp(const FileHandle &file);

} // namespace platform
