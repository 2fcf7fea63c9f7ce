// The single-instance guard on Windows: a named mutex, created owned. Only its existence counts:
// it is never waited on, and the system removes it when the last handle to it closes, however
// the process ends.
#include "instance.h"

#include "win32util.h"

#include <algorithm>

namespace platform {
namespace {

// A mutex name may not hold '\' beyond a namespace prefix.
std::u16string mutexName(std::u16string_view name)
{
    std::u16string result(name);
    std::replace(result.begin(), result.end(), u'\\', u'/');
    return result;
}

} // namespace

InstanceGuard::InstanceGuard(std::u16string_view name)
{
    acquire(mutexName(name), -1);
}

// The folder keeps the guards of tests apart: it becomes part of the mutex's name.
InstanceGuard::InstanceGuard(std::u16string_view name, std::u16string_view folder)
{
    acquire(mutexName(std::u16string(folder) + u'|' + std::u16string(name)), -1);
}

InstanceGuard::~InstanceGuard()
{
    if (m_fd != -1)
        CloseHandle(LongToHandle(m_fd));
}

void InstanceGuard::acquire(std::u16string_view name, int)
{
    const std::u16string fullName(name);
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, win32::wide(fullName));
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        m_state = State::Unguarded;
        return;
    }
    // Kernel handles keep to 32 bits on 64-bit Windows, so the int field holds it unchanged.
    m_fd = HandleToLong(mutex);
    m_state = error == ERROR_ALREADY_EXISTS ? State::AlreadyRunning : State::First;
}

} // namespace platform
