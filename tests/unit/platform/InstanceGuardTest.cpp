// The single-instance guard: one holder at a time across processes, freed by the kernel when the
// holder dies, and a copy that cannot set it up runs unguarded rather than not at all.
#include "instance.h"
#include "utf.h"

#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using State = platform::InstanceGuard::State;

constexpr std::u16string_view kName = u"Lexomat V1.01";

std::u16string u16(const fs::path &path)
{
    return platform::fromUtf8(path.string()).value();
}

class InstanceGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lexomat-guard-test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The state a guard in a child process sees, in the test's folder or (inEnvironment) where the
    // environment puts it; the child ends right after.
    State stateInChild(bool inEnvironment = false) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const auto state = inEnvironment ? platform::InstanceGuard(kName).state()
                                             : platform::InstanceGuard(kName, u16(m_folder)).state();
            ::_exit(static_cast<int>(state));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return static_cast<State>(WEXITSTATUS(status));
    }

    fs::path m_folder;
};

// While one process holds the guard, another process is told that a copy already runs.
TEST_F(InstanceGuardTest, SecondProcessSeesTheGuardHeld)
{
    EXPECT_EQ(stateInChild(), State::First);
    const platform::InstanceGuard first(kName, u16(m_folder));
    ASSERT_EQ(first.state(), State::First);
    EXPECT_EQ(stateInChild(), State::AlreadyRunning);
}

// The guard ends with its holder, also when the holder is killed and cleans nothing up.
TEST_F(InstanceGuardTest, KilledHolderFreesTheGuard)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const platform::InstanceGuard guard(kName, u16(m_folder));
        const char held = guard.state() == State::First ? '1' : '0';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(held, '1');
    EXPECT_EQ(platform::InstanceGuard(kName, u16(m_folder)).state(), State::AlreadyRunning);

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(platform::InstanceGuard(kName, u16(m_folder)).state(), State::First);
}

// A process that holds the guard's lock file at `path` with a flock until it is killed, as
// another user's program could in a folder where anybody may write.
pid_t holdLock(const fs::path &path)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    const bool ok = ::read(ready[0], &held, 1) == 1 && held == '1';
    ::close(ready[0]);
    return ok ? holder : -1;
}

// A runtime folder that is not private to the user (missing, a file, a link, writable by others,
// another user's), or in which no lock file of the user's own can be had (a folder or a link under
// its name, another user's file), is passed over for the user's own folder under the temporary
// folder. So a lock that someone else holds in a folder open to all never ends a start.
TEST_F(InstanceGuardTest, AnUnusableRuntimeFolderGivesWayToTheOwnFolder)
{
    const fs::path temp = m_folder / "tmp";
    fs::create_directory(temp);
    const ScopedEnvironment tmpdir("TMPDIR", temp.string());
    const fs::path own = temp / ("lexomat-" + std::to_string(::geteuid()));
    const fs::path file = m_folder / "a-file";
    { std::FILE *f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    const fs::path lockName = "Lexomat V1.01.lock";

    // Each case makes its runtime folder in `folder` and gives back the folder to name in
    // XDG_RUNTIME_DIR; a holder of a lock there is ended after the case.
    pid_t holder = -1;
    const struct {
        const char *label;
        bool onlyAsSuperUser;
        std::function<fs::path(const fs::path &folder)> make;
    } cases[] = {
        {"missing", false, [](const fs::path &folder) { return folder / "missing"; }},
        {"a_file", false, [&](const fs::path &) { return file; }},
        {"a_link_to_a_private_folder", false,
         [](const fs::path &folder) {
             fs::create_directory(folder / "real");
             fs::create_directory_symlink(folder / "real", folder / "link");
             return folder / "link";
         }},
        {"writable_by_others_and_the_lock_held", false,
         [&](const fs::path &folder) {
             fs::create_directory(folder / "shared");
             ::chmod((folder / "shared").c_str(), 01777);
             holder = holdLock(folder / "shared" / lockName);
             EXPECT_GT(holder, 0) << "the lock could not be held";
             return folder / "shared";
         }},
        {"the_lock_path_a_folder", false,
         [&](const fs::path &folder) {
             fs::create_directories(folder / "private" / lockName);
             return folder / "private";
         }},
        {"the_lock_path_a_link", false,
         [&](const fs::path &folder) {
             fs::create_directory(folder / "private");
             fs::create_symlink(file, folder / "private" / lockName);
             return folder / "private";
         }},
        {"another_users_folder", true,
         [](const fs::path &folder) {
             fs::create_directory(folder / "stranger");
             EXPECT_EQ(::chown((folder / "stranger").c_str(), 65534, 65534), 0);
             return folder / "stranger";
         }},
        {"another_users_lock_file", true,
         [&](const fs::path &folder) {
             fs::create_directory(folder / "private");
             holder = holdLock(folder / "private" / lockName);
             EXPECT_EQ(::chown((folder / "private" / lockName).c_str(), 65534, 65534), 0);
             return folder / "private";
         }},
    };
    for (const auto &c : cases) {
        if (c.onlyAsSuperUser && ::geteuid() != 0)
            continue;
        SCOPED_TRACE(c.label);
        const fs::path folder = m_folder / c.label;
        fs::create_directory(folder);
        ::chmod(folder.c_str(), 0700);
        fs::remove_all(own);
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.make(folder).string());
        {
            const platform::InstanceGuard guard(kName);
            EXPECT_EQ(guard.state(), State::First);
            EXPECT_TRUE(fs::is_regular_file(own / lockName));
            EXPECT_EQ(stateInChild(true), State::AlreadyRunning);
        }
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
            holder = -1;
        }
    }
}

// With neither a usable runtime folder nor a folder of our own, the copy runs without a guard.
TEST_F(InstanceGuardTest, NoUsableFolderRunsUnguarded)
{
    const fs::path file = m_folder / "a-file";
    { std::FILE *f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", (m_folder / "missing").string());
    const ScopedEnvironment temp("TMPDIR", file.string());
    EXPECT_EQ(platform::InstanceGuard(kName).state(), State::Unguarded);
}

// Without XDG_RUNTIME_DIR the guard lives in a private folder of our own under TMPDIR, and only
// when that folder really is ours: a planted link or a stranger's folder is refused.
TEST_F(InstanceGuardTest, OwnFolderUnderTheTemporaryFolder)
{
    const ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnvironment temp("TMPDIR", m_folder.string());
    const fs::path own = m_folder / ("lexomat-" + std::to_string(::geteuid()));
    {
        const platform::InstanceGuard guard(kName);
        EXPECT_EQ(guard.state(), State::First);
        struct stat info {};
        ASSERT_EQ(::lstat(own.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(fs::exists(own / "Lexomat V1.01.lock"));
        EXPECT_EQ(stateInChild(true), State::AlreadyRunning);
    }

    fs::remove_all(own);
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, own);
    EXPECT_EQ(platform::InstanceGuard(kName).state(), State::Unguarded);
    EXPECT_FALSE(fs::exists(elsewhere / "Lexomat V1.01.lock"));

    if (::geteuid() == 0) {
        fs::remove(own);
        fs::create_directory(own);
        ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
        EXPECT_EQ(platform::InstanceGuard(kName).state(), State::Unguarded);
    }
}

} // namespace
