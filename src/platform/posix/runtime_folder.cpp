// The user's private runtime folder on POSIX.
#include "runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {
namespace {

// An absolute path from the environment, or empty.
std::string absoluteFromEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    return value && value[0] == '/' ? withoutTrailingSlashes(value) : std::string();
}

// Our own folder under the system's temporary folder.
std::string ownTemporaryFolder()
{
    std::string base = absoluteFromEnvironment("TMPDIR");
    if (base.empty())
        base = "/tmp";
    return (base == "/" ? "" : base) + "/lexomat-" + std::to_string(::geteuid());
}

// An open folder, only when it is a real folder (no link) owned by this user; made private.
int openOwnFolder(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        ((info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// $XDG_RUNTIME_DIR, opened, when it is set and private to the user; else -1.
int openXdgRuntimeFolder()
{
    const std::string runtime = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    return runtime.empty() ? -1 : openPrivateFolder(runtime);
}

} // namespace

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

int openPrivateFolder(const std::string &path)
{
    const int fd = ::open(withoutTrailingSlashes(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string runtimeFolderPath()
{
    if (const int fd = openXdgRuntimeFolder(); fd >= 0) {
        ::close(fd);
        return absoluteFromEnvironment("XDG_RUNTIME_DIR");
    }
    return ownTemporaryFolder();
}

// A shared temporary folder could hold a folder or link that another user planted under our
// name, so our own folder there is taken only when it really is ours.
int openRuntimeFolder()
{
    const int runtime = openXdgRuntimeFolder();
    return runtime >= 0 ? runtime : openOwnTemporaryFolder();
}

int openOwnTemporaryFolder()
{
    const std::string own = ownTemporaryFolder();
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return -1;
    return openOwnFolder(own);
}

} // namespace platform::posix
