// errno values by kind.
#include "system_error.h"

#include <cerrno>

namespace platform {

// Sorts errno values into SystemError kinds, several codes sharing one where the difference does
// not matter here, as EMFILE and ENFILE do. An unlisted code, 0 included, becomes Other.
SystemError systemErrorKind(int code)
{
    switch (code) {
    case ENOENT:
        return SystemError::NotFound;
    case EACCES:
    case EPERM:
        return SystemError::AccessDenied;
    case ENOTDIR:
        return SystemError::NotAFolder;
    case EISDIR:
        return SystemError::IsAFolder;
    case ENAMETOOLONG:
        return SystemError::NameTooLong;
    case ELOOP:
        return SystemError::TooManyLinks;
    case ENOSPC:
        return SystemError::DiskFull;
    case EDQUOT:
        return SystemError::QuotaExceeded;
    case EROFS:
        return SystemError::ReadOnly;
    case EIO:
        return SystemError::DeviceError;
    case EMFILE:
    case ENFILE:
        return SystemError::TooManyOpenFiles;
    case ENOMEM:
        return SystemError::OutOfMemory;
    case EBUSY:
    case ETXTBSY:
        return SystemError::InUse;
    default:
        return SystemError::Other;
    }
}

// Call it straight after the failed call, since a later library call may overwrite errno, which is
// kept per thread.
int lastSystemError()
{
    return errno;
}

} // namespace platform
