// The single-instance guard on POSIX: an exclusive, non-blocking flock on a lock file. The lock
// belongs to the open file, so it ends with the process; the file itself may stay.
#include "instance.h"

#include "runtime_folder.h"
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

InstanceGuard::InstanceGuard(std::u16string_view name)
{
    const int folderFd = posix::openRuntimeFolder();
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
