// Reading files found in folders on Windows: opened with the shares the caller grants others and
// judged on the open handle, so that a device, a pipe or a folder under the name is refused before a byte is read.
// The handle then goes to the C runtime, so that callers hold a descriptor as they do on POSIX.
#include "regular_file.h"

#include "utf.h"
#include "win32util.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace platform {
namespace {

FileFailure systemFailure(DWORD error)
{
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {FileError::Missing};
    return {FileError::Failed, static_cast<int>(error)};
}

std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION &info)
{
    return (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

} // namespace

void closeDescriptor(int fd) noexcept
{
    ::_close(fd);
}

FileResult<FileHandle> openRegularFile(const std::string &path, Links links, std::uint64_t maxBytes, OthersMay others)
{
    const std::optional<std::u16string> name = fromUtf8(path);
    if (!name)
        return FileFailure{FileError::Missing};
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that a folder is told apart from a failure.
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
    if (links == Links::Refuse)
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    const DWORD shares =
        others == OthersMay::OnlyRead ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    win32::FileHandle file(CreateFileW(win32::wide(*name), GENERIC_READ, shares, nullptr, OPEN_EXISTING, flags, nullptr));
    if (!file)
        return systemFailure(GetLastError());
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return FileFailure{FileError::NotRegular};
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!GetFileInformationByHandle(file.get(), &info))
        return systemFailure(GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileFailure{FileError::Folder};
    if (links == Links::Refuse && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return FileFailure{FileError::NotRegular};
    if (sizeOf(info) > maxBytes)
        return FileFailure{FileError::TooLarge};
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return FileFailure{FileError::Failed, static_cast<int>(ERROR_TOO_MANY_OPEN_FILES)};
    file.release(); // the descriptor owns the handle now
    return FileHandle(fd);
}

std::optional<FileFailure> readToEnd(const FileHandle &file, std::uint64_t maxBytes, std::string &content)
{
    const std::size_t start = content.size();
    char chunk[64 * 1024];
    for (;;) {
        const int n = ::_read(file.get(), chunk, sizeof chunk);
        if (n < 0)
            return FileFailure{FileError::Failed, static_cast<int>(_doserrno)}; // the system's own code
        if (n == 0)
            return std::nullopt;
        // The file may grow after the look at its size: never keep more than the limit.
        if (content.size() - start + std::size_t(n) > maxBytes)
            return FileFailure{FileError::TooLarge};
        content.append(chunk, std::size_t(n));
    }
}

std::string fileStamp(const FileHandle &file)
{
    BY_HANDLE_FILE_INFORMATION info = {};
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.get()));
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return {};
    const auto time = [](const FILETIME &t) { return (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return std::to_string(info.dwVolumeSerialNumber) + ':' + std::to_string(info.nFileIndexHigh) + ':' +
           std::to_string(info.nFileIndexLow) + ':' + std::to_string(sizeOf(info)) + ':' +
           std::to_string(time(info.ftLastWriteTime));
}

FileResult<std::size_t> readSome(const FileHandle &file, char *buffer, std::size_t size)
{
    const int n = ::_read(file.get(), buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    if (n < 0)
        return FileFailure{FileError::Failed, errno};
    return static_cast<std::size_t>(n);
}

std::uint64_t currentSize(const FileHandle &file)
{
    const __int64 size = ::_filelengthi64(file.get());
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

} // namespace platform
