// GetLastError values by kind.
#include "system_error.h"

#include <windows.h>

namespace platform {

// A pure lookup, so a code saved earlier can be sorted later; an unlisted code, 0 (ERROR_SUCCESS)
// included, comes out as Other.
SystemError systemErrorKind(int code)
{
    // Turns the int from lastSystemError back into the unsigned type that GetLastError gave.
    switch (static_cast<DWORD>(code)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return SystemError::NotFound;
    case ERROR_ACCESS_DENIED:
        return SystemError::AccessDenied;
    case ERROR_DIRECTORY:
        return SystemError::NotAFolder;
    case ERROR_FILENAME_EXCED_RANGE:
    // Despite its name, the system's message for this code is that the file name is too long.
    case ERROR_BUFFER_OVERFLOW:
        return SystemError::NameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME:
        return SystemError::TooManyLinks;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SystemError::DiskFull;
    case ERROR_WRITE_PROTECT:
        return SystemError::ReadOnly;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return SystemError::DeviceError;
    case ERROR_TOO_MANY_OPEN_FILES:
        return SystemError::TooManyOpenFiles;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return SystemError::OutOfMemory;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
        return SystemError::InUse;
    default:
        return SystemError::Other;
    }
}

// Call it straight after the failure: the value is kept per thread, and a later API call, even
// closing a handle, may overwrite it.
int lastSystemError()
{
    return static_cast<int>(GetLastError());
}

} // namespace platform
