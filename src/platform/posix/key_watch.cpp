// The key watch on Linux: inotify on the key's folder for values put in, and on the folder above it
// (while that is missing too, the nearest one that is there) for the key's folder, or the next
// missing one on the way to it, being made; an eventfd ends a wait.
#include "key_watch.h"

#include "key_folder.h"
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
// The watch is gone: its folder was removed or moved away, or its file system unmounted.
constexpr std::uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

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
        bool complete = inotify && stopper && key;
        const auto watch = [&](const std::string &folder, std::uint32_t events, std::string awaited) {
            const int descriptor = ::inotify_add_watch(inotify.get(), folder.c_str(), events | IN_ONLYDIR);
            if (descriptor >= 0)
                now.push_back({descriptor, folder, std::move(awaited)});
            return descriptor >= 0 ? 0 : errno;
        };
        if (complete) {
            // Not through a link: the store reaches no key through one.
            const int error = watch(*key, kKeyEvents | IN_DONT_FOLLOW, {});
            complete = error == 0 || folderMissing(error);
            for (std::string below = *key; complete;) {
                const std::size_t slash = below.find_last_of('/');
                if (slash == std::string::npos || slash + 1 == below.size()) {
                    complete = false; // not a path from the top: nothing above is there
                    break;
                }
                const std::string above = slash == 0 ? std::string("/") : below.substr(0, slash);
                const std::uint32_t links = above.size() > root->size() ? IN_DONT_FOLLOW : 0;
                const int aboveError = watch(above, kAboveEvents | links, below.substr(slash + 1));
                if (aboveError == 0)
                    break;
                complete = folderMissing(aboveError) && above != "/";
                below = above;
            }
        }
        for (const Watched &old : watched) {
            if (std::none_of(now.begin(), now.end(), [&](const Watched &w) { return w.descriptor == old.descriptor; }))
                ::inotify_rm_watch(inotify.get(), old.descriptor);
        }
        watched = std::move(now);
        for (const Watched &w : watched)
            complete = complete && !changedFromElsewhere(w.folder);
        polls = !complete;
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
    const Descriptor inotify{::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    const Descriptor stopper{::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    std::vector<Watched> watched;
    std::atomic<bool> polls{false};
    std::atomic<bool> stopped{false};
};

KeyWatch::KeyWatch(const UserStore &store, std::u16string_view keyPath, Polling polling)
    : m_state(std::make_unique<State>(store, keyPath, polling))
{
}

KeyWatch::~KeyWatch() = default;

bool KeyWatch::wait()
{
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
