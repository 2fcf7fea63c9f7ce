// The single-instance guard: the first copy of the program holds it for as long as its process
// lives, and the kernel drops it when the process ends, however it ends. Nothing here throws.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class InstanceGuard {
public:
    enum class State {
        First,          // this copy holds the guard
        AlreadyRunning, // another process holds it: this is a second copy
        Unguarded,      // the guard could not be set up; the copy runs as a first copy without it
    };

    // The guard called `name`, in the user's private runtime folder ($XDG_RUNTIME_DIR) when that
    // is the user's own and writable by nobody else; otherwise, and when no lock can be had there,
    // in a folder of the user's own under the system's temporary folder.
    explicit InstanceGuard(std::u16string_view name);
    // The guard called `name` in the given folder, which must already exist and be private to the
    // user.
    InstanceGuard(std::u16string_view name, std::u16string_view folder);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    State state() const { return m_state; }

private:
    void acquire(std::u16string_view name, int folderFd);

    State m_state = State::Unguarded;
    int m_fd = -1;
};

} // namespace platform
