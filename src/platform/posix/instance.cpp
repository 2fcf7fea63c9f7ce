// The single-instance guard on POSIX: an exclusive, non-blocking flock on a lock file. The lock
// belongs to the open file, so it ends with the process; the file itself may stay.
#include "instance.h"

#include "utf.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

// The folder the guard lives in. $XDG_RUNTIME_DIR is private by definition; without it, a shared
// temporary folder could hold a folder or link that another user planted under our name, so our
// own folder there is taken only when it really is ours.
int openRuntimeFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return ::open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const char *temp = std::getenv("TMPDIR");
    const std::string base = temp && temp[0] == '/' ? temp : "/tmp";
    const std::string own = base + "/lexomat-" + std::to_string(::geteuid());
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return -1;
    return openOwnFolder(own);
}

} // namespace

InstanceGuard::InstanceGuard(std::u16string_view name)
{
    const int folderFd = openRuntimeFolder();
    acquire(name, folderFd);
    if (folderFd >= 0)
        ::close(folderFd);
}

InstanceGuard::InstanceGuard(std::u16string_view name, std::u16string_view folder)
{
    const std::optional<std::string> path = toUtf8(folder);
    const int folderFd = path ? ::open(path->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    acquire(name, folderFd);
    if (folderFd >= 0)
        ::close(folderFd);
}

InstanceGuard::~InstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void InstanceGuard::acquire(std::u16string_view name, int folderFd)
{
    const std::optional<std::string> file = toUtf8(name);
    if (folderFd < 0 || !file || file->empty() || file->find('/') != std::string::npos)
        return;
    const std::string lockName = *file + ".lock";
    m_fd = ::openat(folderFd, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    int locked = 0;
    do
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_state = State::First;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::AlreadyRunning : State::Unguarded;
    ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
