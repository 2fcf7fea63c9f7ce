// What the system reported when it refused a file call, in kinds that every system has, so that
// the programs can word their own message for it. The code is the one the backend keeps in
// FileFailure::systemError: errno on POSIX, GetLastError on Windows.
#pragma once

namespace platform {

enum class SystemError {
    NotFound,
    AccessDenied,
    NotAFolder,     // a part of the path is no folder
    IsAFolder,
    NameTooLong,
    TooManyLinks,
    DiskFull,
    QuotaExceeded,
    ReadOnly,       // a read-only file system or a write-protected medium
    DeviceError,
    TooManyOpenFiles,
    OutOfMemory,
    InUse,          // busy, or held by another program that denies this use
    Other,
};

SystemError systemErrorKind(int code);

// The code of the calling thread's last failed system call, to be taken right after it fails.
int lastSystemError();

} // namespace platform
