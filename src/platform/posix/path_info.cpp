// Paths before writing, on POSIX: stat, and lstat where stat finds nothing.
#include "path_info.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileResult<PathKind> pathKind(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        // Anything but ENOENT, such as EACCES on a folder along the way, is a failure and not
        // Missing: the path may well exist.
        if (error != ENOENT)
            return FileFailure{FileError::Failed, error};
        // stat follows links, so a link whose target is gone also gives ENOENT; lstat looks at the
        // link itself and succeeds then.
        struct stat link {};
        return ::lstat(path.c_str(), &link) == 0 ? PathKind::DanglingLink : PathKind::Missing;
    }
    if (S_ISDIR(info.st_mode))
        return PathKind::Folder;
    return S_ISREG(info.st_mode) ? PathKind::Regular : PathKind::Other;
}

// Compares device and inode, so hard links, or a link and its target, count as the same file.
// False also when either path cannot be examined.
bool sameFile(const std::string &first, const std::string &second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Nothing means writing is allowed; otherwise the errno. Creating an entry needs search permission
// (X_OK) as well as W_OK.
std::optional<int> folderRefusesWriting(const std::string &folder)
{
    if (::access(folder.c_str(), W_OK | X_OK) == 0)
        return std::nullopt;
    return errno;
}

FileResult<FileHandle> openForReading(const std::string &path)
{
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        return FileFailure{error == ENOENT ? FileError::Missing : FileError::Failed, error};
    }
    return file;
}

} // namespace platform
