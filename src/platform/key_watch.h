// Waiting for a request in one key of the per-user store (store.h): the waiting thread sleeps
// until a value may have arrived in the key, and is woken by the system, not by a clock: inotify
// on Linux, the registry's change notification on Windows.
//
// A wait ends when a value is put into the key (on POSIX: renamed into the key's folder, or written
// and closed there; the store's own temporary files do not count), also when the key, or a
// missing key above it, had to be made for it; it may end for less, but never for a key that is
// made and still empty, so that a reader does not delete the key between a writer's making it
// and putting the value in. The watch counts from its construction: a value put in before a
// wait, also before the first one and while nobody waits, ends that wait at once. So a reader
// that waits and then looks into the key, again and again, misses no value. Other keys of the
// store end no wait.
//
// Where the system tells of no change, the watch polls: it ends every wait after kPollInterval as
// well. That is where notifications cannot be set up (the user's inotify instances or watches
// are used up, the registry refuses a notification), and on file systems whose files other
// machines change (NFS, SMB/CIFS, AFS, Ceph, 9P, FUSE such as sshfs), since inotify tells only
// of changes made on this machine; those are still seen at once.
#pragma once

#include "store.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>

namespace platform {

class KeyWatch {
public:
    static constexpr std::chrono::milliseconds kPollInterval{100};

    // Polling::Never turns the poll off also where it is needed (for tests of the notifications).
    enum class Polling { WhereNeeded, Never };

    KeyWatch(const UserStore &store, std::u16string_view keyPath, Polling polling = Polling::WhereNeeded);
    ~KeyWatch();
    KeyWatch(const KeyWatch &) = delete;
    KeyWatch &operator=(const KeyWatch &) = delete;

    // Blocks until the key may have changed, or the poll interval has passed where the watch
    // polls; false, at once, once stop() was called. One thread waits at a time; the watch is
    // destroyed only after the last wait has returned.
    bool wait();
    // Ends the wait in progress and every later one, at once; from any thread.
    void stop();
    // Whether the system's notifications fall short here, for a reason above, so that the watch
    // polls (unless told never to); it may begin to when the key's folders move to another file
    // system or a notification can no longer be set up.
    bool polls() const;

private:
    struct State;
    const std::unique_ptr<State> m_state;
    // Held while a thread waits, and taken by the destructor: whatever the waiting thread did to
    // the state is done before the state goes, also as ThreadSanitizer sees it.
    std::mutex m_waiting;
};

} // namespace platform
