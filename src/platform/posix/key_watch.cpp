// The key watch on Linux: inotify on the key's folder for values put in, and on the folder above it
// (while that is missing too, the nearest one that is there) for the key's folder, or the next
// missing one on the way to it, being made; an eventfd ends a wait.
#include "key_watch.h"

#include "key_folder.h"
#include "regular_file.h"
#include "remote_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// In the key's folder: a value put in whole (renamed in, or written and closed), and the folder
// itself going.
constexpr std::uint32_t kKeyEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// In a folder above it: the next folder on the way made or moved in, and the folder itself going.
constexpr std::uint32_t kAboveEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// How often the folders are watched again when one on the way is made meanwhile, before the watch
// gives up and polls.
constexpr int kArmAttempts = 8;
// The watch is gone: its folder was removed or moved away, or its file system unmounted.
constexpr std::uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// One folder watched: the key's own (no `awaited` name), or one above it waiting for `awaited`.
struct Watched {
    int descriptor;
    std::string folder;
    std::string awaited;
};

bool changedFromElsewhere(const std::string &folder)
{
    struct statfs info {};
    return ::statfs(folder.c_str(), &info) != 0 || posix::ChangedFromElsewhere(static_cast<unsigned long>(info.f_type));
}

// Whether anything but the store's temporary files and subkeys' folders lies in the folder: a value,
// readable or not.
bool holdsValues(const std::string &folder)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        struct stat info {};
        if (found || name == "." || name == ".." || name.starts_with(posix::kTempPrefix))
            continue;
        found = ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode);
    }
    ::closedir(dir);
    return found;
}

// A folder itself, not a link to one.
bool isFolder(const std::string &path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<int> descriptors(const std::vector<Watched> &watched)
{
    std::vector<int> all;
    for (const Watched &w : watched)
        all.push_back(w.descriptor);
    return all;
}

// A watch that fails for want of the folder: the caller looks further up.
bool folderMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

struct KeyWatch::State {
    State(const UserStore &store, std::u16string_view keyPath, Polling polling)
        : root(posix::rootFolder(store.root())), key(root ? posix::keyFolder(*root, keyPath) : std::nullopt),
          polling(polling)
    {
        arm();
    }

    // Watches the folders as they are now, and gives up those no longer wanted.
    void arm()
    {
        std::vector<Watched> now;
        std::vector<int> given = descriptors(watched);
        Armed armed = Armed::Again;
        for (int attempt = 0; attempt < kArmAttempts && armed == Armed::Again; ++attempt) {
            now.clear();
            armed = watchFolders(now);
            const std::vector<int> added = descriptors(now);
            given.insert(given.end(), added.begin(), added.end());
        }
        const std::vector<int> kept = descriptors(now);
        for (const int descriptor : given) {
            if (std::find(kept.begin(), kept.end(), descriptor) == kept.end())
                ::inotify_rm_watch(inotify.get(), descriptor);
        }
        watched = std::move(now);
        bool complete = armed == Armed::Complete;
        for (const Watched &w : watched)
            complete = complete && !changedFromElsewhere(w.folder);
        polls = !complete;
    }

    enum class Armed { Complete, Incomplete, Again };

    // The key's folder, when it is there, and the nearest folder above it that is there. A folder
    // on the way made after it was looked for and before the one above was watched is seen by
    // neither watch: then the folders are to be watched again.
    Armed watchFolders(std::vector<Watched> &now) const
    {
        if (!inotify || !stopper || !key)
            return Armed::Incomplete;
        // Not through a link: the store reaches no key through one.
        const int keyError = watch(now, *key, kKeyEvents | IN_DONT_FOLLOW, {});
        if (keyError != 0 && !folderMissing(keyError))
            return Armed::Incomplete;
        for (std::string below = *key;;) {
            const std::size_t slash = below.find_last_of('/');
            if (slash == std::string::npos || slash + 1 == below.size())
                return Armed::Incomplete; // not a path from the top: nothing above is there
            const std::string above = slash == 0 ? std::string("/") : below.substr(0, slash);
            const std::uint32_t links = above.size() > root->size() ? IN_DONT_FOLLOW : 0;
            const int aboveError = watch(now, above, kAboveEvents | links, below.substr(slash + 1));
            if (aboveError == 0) {
                const bool belowWatched = below == *key && keyError == 0;
                return belowWatched || !isFolder(below) ? Armed::Complete : Armed::Again;
            }
            if (!folderMissing(aboveError) || above == "/")
                return Armed::Incomplete;
            below = above;
        }
    }

    // 0, or the error of a watch that could not be set.
    int watch(std::vector<Watched> &now, const std::string &folder, std::uint32_t events, std::string awaited) const
    {
        const int descriptor = ::inotify_add_watch(inotify.get(), folder.c_str(), events | IN_ONLYDIR);
        if (descriptor < 0)
            return errno;
        now.push_back({descriptor, folder, std::move(awaited)});
        return 0;
    }

    // Reads what inotify has to tell; true when a value may have arrived. The key's folder made is
    // none yet: a writer makes it and then puts the value in, and a reader woken in between would
    // find the key empty and remove it under the writer. Only values put in wake the reader, also
    // those put in before the folder was watched.
    bool take()
    {
        bool changed = false;
        bool again = false;
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t size = ::read(inotify.get(), buffer, sizeof buffer);
            if (size < 0 && errno == EINTR)
                continue;
            if (size <= 0)
                break;
            for (const char *at = buffer; at < buffer + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                at += sizeof(inotify_event) + event->len;
                const std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
                if (event->mask & IN_Q_OVERFLOW) {
                    changed = again = true;
                    continue;
                }
                const auto w = std::find_if(watched.begin(), watched.end(),
                                            [&](const Watched &w) { return w.descriptor == event->wd; });
                if (w == watched.end())
                    continue; // a watch given up
                if (event->mask & kGone) {
                    changed = again = true;
                } else if (w->awaited.empty()) {
                    changed = changed || (!(event->mask & IN_ISDIR) && !name.starts_with(posix::kTempPrefix));
                } else if ((event->mask & IN_ISDIR) && name == w->awaited) {
                    changed = again = true;
                }
            }
        }
        if (again)
            arm();
        return changed && key && holdsValues(*key);
    }

    bool wait()
    {
        for (;;) {
            if (stopped)
                return false;
            // Without a descriptor to be woken by, the end is looked for at every poll interval.
            const bool timed = (polls && polling == Polling::WhereNeeded) || !stopper;
            pollfd fds[] = {{stopper.get(), POLLIN, 0}, {inotify.get(), POLLIN, 0}};
            const int ready = ::poll(fds, 2, timed ? int(kPollInterval.count()) : -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0) {
                std::this_thread::sleep_for(kPollInterval); // the system is short of memory: poll
                return !stopped;
            }
            if (fds[0].revents || stopped)
                return false;
            if (ready == 0 || take())
                return true;
        }
    }

    const std::optional<std::string> root;
    const std::optional<std::string> key;
    const Polling polling;
    const FileHandle inotify{::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    const FileHandle stopper{::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::vector<Watched> watched;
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
    const std::uint64_t one = 1;
    if (m_state->stopper)
        (void)!::write(m_state->stopper.get(), &one, sizeof one);
}

bool KeyWatch::polls() const
{
    return m_state->polls;
}

} // namespace platform
