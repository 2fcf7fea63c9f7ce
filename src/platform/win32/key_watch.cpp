// The key watch on Windows: the registry's change notification, once on the key for its values
// and once on the key above it (while that is missing too, the nearest one that is there) for
// subkeys made or deleted, which is how the key itself comes and goes; each signals an event of
// its own, and a third event ends a wait. Above, only the names of the subkeys are watched, not
// its subtree: the key above is HKEY_CURRENT_USER, whose subtree other programs change all the time.
#include "key_watch.h"

#include "key_path.h"
#include "win32util.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace platform {
namespace {

// How often the keys are watched again when one on the way is made meanwhile, before the watch
// gives up and polls.
constexpr int kArmAttempts = 8;

using win32::fullPath;
using win32::Handle;
using win32::KeyHandle;
using win32::wide;

Handle manualEvent()
{
    return Handle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

KeyHandle openForNotification(const std::u16string &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_NOTIFY | KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    return KeyHandle(key);
}

// Asks the registry to signal `event` at the next change of the kind; true when it will.
bool notifyOnce(const KeyHandle &key, DWORD kind, const Handle &event)
{
    // Thread-agnostic, so that the notification outlives the thread that asked for it.
    const LSTATUS status = RegNotifyChangeKeyValue(key.get(), FALSE, kind | REG_NOTIFY_THREAD_AGNOSTIC, event.get(), TRUE);
    return status == ERROR_SUCCESS ||
           (status == ERROR_INVALID_PARAMETER &&
            RegNotifyChangeKeyValue(key.get(), FALSE, kind, event.get(), TRUE) == ERROR_SUCCESS);
}

} // namespace

struct KeyWatch::State {
    State(const UserStore &store, std::u16string_view keyPath, Polling polling)
        : key(fullPath(store.root(), keyPath)), polling(polling)
    {
        arm();
    }

    // Asks for the next notifications, on the keys as they are now.
    void arm()
    {
        Armed armed = Armed::Again;
        for (int attempt = 0; attempt < kArmAttempts && armed == Armed::Again; ++attempt)
            armed = armOnce();
        polls = armed != Armed::Complete;
    }

    enum class Armed { Complete, Incomplete, Again };

    // The key, when it is there, and the nearest key above it that is there. A key on the way
    // made after it was looked for and before the one above was watched is seen by neither
    // notification: then the keys are to be watched again.
    Armed armOnce()
    {
        // Closing a key signals its notification: the events are cleared only after that.
        keyHandle.reset();
        above.reset();
        if (!stopper || !keyChanged || !aboveChanged || !key)
            return Armed::Incomplete;
        ResetEvent(keyChanged.get());
        ResetEvent(aboveChanged.get());
        keyHandle = openForNotification(*key);
        if (keyHandle && !notifyOnce(keyHandle, REG_NOTIFY_CHANGE_LAST_SET, keyChanged))
            return Armed::Incomplete;
        for (std::u16string below = *key;;) {
            if (below.empty())
                return Armed::Incomplete; // HKEY_CURRENT_USER itself is not there
            const std::size_t slash = below.find_last_of(u'\\');
            const std::u16string path = slash == std::u16string::npos ? std::u16string() : below.substr(0, slash);
            above = openForNotification(path);
            if (above) {
                if (!notifyOnce(above, REG_NOTIFY_CHANGE_NAME, aboveChanged))
                    return Armed::Incomplete;
                const bool belowWatched = below == *key && keyHandle;
                return belowWatched || !openForNotification(below) ? Armed::Complete : Armed::Again;
            }
            below = path;
        }
    }

    // Only a key that holds a value ends a wait: a writer makes the key and then puts the value
    // in, and a reader woken in between would find the key empty and delete it under the writer.
    bool holdsValues() const
    {
        DWORD values = 0;
        return keyHandle && RegQueryInfoKeyW(keyHandle.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             &values, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
               values > 0;
    }

    bool wait()
    {
        for (;;) {
            if (stopped)
                return false;
            if (!stopper || !keyChanged || !aboveChanged) {
                std::this_thread::sleep_for(kPollInterval);
                return !stopped;
            }
            const HANDLE events[] = {stopper.get(), aboveChanged.get(), keyChanged.get()};
            const DWORD timeout = polls && polling == Polling::WhereNeeded ? DWORD(kPollInterval.count()) : INFINITE;
            const DWORD woken = WaitForMultipleObjects(DWORD(std::size(events)), events, FALSE, timeout);
            if (woken == WAIT_OBJECT_0 || stopped)
                return false;
            if (woken == WAIT_OBJECT_0 + 1 || woken == WAIT_OBJECT_0 + 2) {
                arm();
                if (!holdsValues())
                    continue;
            } else if (woken == WAIT_FAILED) {
                std::this_thread::sleep_for(kPollInterval);
            }
            return true;
        }
    }

    const std::optional<std::u16string> key;
    const Polling polling;
    const Handle stopper = manualEvent();
    const Handle keyChanged = manualEvent();
    const Handle aboveChanged = manualEvent();
    KeyHandle keyHandle;
    KeyHandle above;
    std::atomic<bool> polls{false};
    std::atomic<bool> stopped{false};
};

KeyWatch::KeyWatch(const UserStore &store, std::u16string_view keyPath, Polling polling)
    : m_state(std::make_unique<State>(store, keyPath, polling))
{
}

KeyWatch::~KeyWatch()
{
    const std::lock_guard lastWaitReturned(m_waiting);
}

bool KeyWatch::wait()
{
    const std::lock_guard waiting(m_waiting);
    return m_state->wait();
}

void KeyWatch::stop()
{
    m_state->stopped = true;
    if (m_state->stopper)
        SetEvent(m_state->stopper.get());
}

bool KeyWatch::polls() const
{
    return m_state->polls;
}

} // namespace platform
