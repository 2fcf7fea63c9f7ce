// The POSIX side of the store tests: a look at the raw folders and files behind the store, and
// the process and environment tools the POSIX-only tests need (fork, umask, variables).
#pragma once

#include "StoreFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace storetest::posix {

// The root folder (UTF-8) of a store root.
std::string folderOf(const StoreRoot &root);
// The folder of a key path ("A\\B") below a root folder.
std::string keyFolderOf(const StoreRoot &root, std::u16string_view keyPath);

std::optional<std::string> readRaw(const std::string &path);
bool writeRaw(const std::string &path, std::string_view bytes);
// The permission bits (07777) of a file or folder, nullopt when it is missing.
std::optional<unsigned> permissions(const std::string &path);
// The names in a folder, "." and ".." left out; empty when the folder is missing.
std::vector<std::string> entries(const std::string &folder);

// The id of a process that has ended and been reaped: no process runs under it (until reused).
pid_t deadPid();

// Sets (or with nullopt unsets) an environment variable and restores it when destroyed.
class EnvOverride {
public:
    EnvOverride(const char *name, std::optional<std::string> value);
    ~EnvOverride();
    EnvOverride(const EnvOverride &) = delete;
    EnvOverride &operator=(const EnvOverride &) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// Sets the process umask and restores the old one when destroyed.
class UmaskOverride {
public:
    explicit UmaskOverride(mode_t mask);
    ~UmaskOverride();
    UmaskOverride(const UmaskOverride &) = delete;
    UmaskOverride &operator=(const UmaskOverride &) = delete;

private:
    mode_t m_old;
};

// Child processes of one test: each runs a function and leaves with _exit(its result). Whatever
// still runs when the guard is destroyed is killed and reaped, so no child outlives the test.
class Children {
public:
    Children() = default;
    ~Children();
    Children(const Children &) = delete;
    Children &operator=(const Children &) = delete;

    // The child's id, or -1 when fork failed.
    pid_t spawn(const std::function<int()> &body);
    // Waits for the child to end; its exit code, or -1 when it did not exit normally.
    int wait(pid_t pid);
    // Kills the child with SIGKILL and reaps it.
    void kill(pid_t pid);
    // True once the child has ended (it is reaped then); never blocks.
    bool ended(pid_t pid, int *exitCode);

private:
    void forget(pid_t pid);
    std::vector<pid_t> m_running;
};

} // namespace storetest::posix
