// The single-instance guard on POSIX: an exclusive, non-blocking flock on a lock file of the
// user's own in a folder private to the user. The lock belongs to the open file, so it ends with
// the process; the file itself may stay.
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

// The runtime folder first; where no lock can be had there (a folder or a link under its name, a
// file that is not ours), in our own folder under the temporary folder.
InstanceGuard::InstanceGuard(std::u16string_view name)
{
    for (const auto openFolder : {posix::openRuntimeFolder, posix::openOwnTemporaryFolder}) {
        const int folderFd = openFolder();
        acquire(name, folderFd);
        if (folderFd >= 0)
            ::close(folderFd);
        if (m_state != State::Unguarded)
            return;
    }
}

InstanceGuard::InstanceGuard(std::u16string_view name, std::u16string_view folder)
{
    const std::optional<std::string> path = toUtf8(folder);
    const int folderFd = path ? posix::openPrivateFolder(*path) : -1;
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
    m_fd = ::openat(folderFd, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    // Only a lock file of our own that nobody else may write counts: another's could be held by
    // its owner for ever and end every start of ours.
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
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
