// Paths before writing, on Windows: a handle opened without access rights (links followed) tells
// the kind and the file's identity; where the open finds nothing, the name's own attributes tell a
// dangling link.
#include "path_info.h"

#include "utf.h"
#include "win32util.h"

#include <fcntl.h>
#include <io.h>

namespace platform {
namespace {

// A handle for looking only: no access asked, so no other program's share mode stands in the way.
win32::FileHandle openToLook(const std::u16string &name)
{
    return win32::FileHandle(CreateFileW(win32::wide(name), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

bool isNotFound(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

FileResult<PathKind> pathKind(const std::string &path)
{
    const std::optional<std::u16string> name = fromUtf8(path);
    if (!name)
        return PathKind::Missing;
    const win32::FileHandle file = openToLook(*name);
    if (!file) {
        const DWORD error = GetLastError();
        if (!isNotFound(error))
            return FileFailure{FileError::Failed, static_cast<int>(error)};
        const DWORD attributes = GetFileAttributesW(win32::wide(*name));
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                   ? PathKind::DanglingLink
                   : PathKind::Missing;
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return PathKind::Other;
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!GetFileInformationByHandle(file.get(), &info))
        return FileFailure{FileError::Failed, static_cast<int>(GetLastError())};
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::Regular;
}

bool sameFile(const std::string &first, const std::string &second)
{
    const auto identity = [](const std::string &path) -> std::optional<BY_HANDLE_FILE_INFORMATION> {
        const std::optional<std::u16string> name = fromUtf8(path);
        if (!name)
            return std::nullopt;
        const win32::FileHandle file = openToLook(*name);
        BY_HANDLE_FILE_INFORMATION info = {};
        if (!file || !GetFileInformationByHandle(file.get(), &info))
            return std::nullopt;
        return info;
    };
    const auto a = identity(first);
    const auto b = identity(second);
    return a && b && a->dwVolumeSerialNumber == b->dwVolumeSerialNumber &&
           a->nFileIndexHigh == b->nFileIndexHigh && a->nFileIndexLow == b->nFileIndexLow;
}

// Windows tells whether a folder takes a new file only when one is made; what it tells before is
// whether the folder is there.
std::optional<int> folderRefusesWriting(const std::string &folder)
{
    const FileResult<PathKind> kind = pathKind(folder);
    if (!kind.ok())
        return kind.failure().systemError;
    switch (kind.value()) {
    case PathKind::Folder:
        return std::nullopt;
    case PathKind::Missing:
    case PathKind::DanglingLink:
        return static_cast<int>(ERROR_PATH_NOT_FOUND);
    case PathKind::Regular:
    case PathKind::Other:
        break;
    }
    return static_cast<int>(ERROR_DIRECTORY);
}

FileResult<FileHandle> openForReading(const std::string &path)
{
    const std::optional<std::u16string> name = fromUtf8(path);
    if (!name)
        return FileFailure{FileError::Missing};
    win32::FileHandle file(CreateFileW(win32::wide(*name), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        return FileFailure{isNotFound(error) ? FileError::Missing : FileError::Failed, static_cast<int>(error)};
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return FileFailure{FileError::Failed, static_cast<int>(ERROR_TOO_MANY_OPEN_FILES)};
    file.release(); // the descriptor owns the handle now
    return FileHandle(fd);
}

} // namespace platform
