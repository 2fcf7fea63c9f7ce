// The single-instance guard: one holder at a time across processes, freed by the kernel when the
// holder dies, and a copy that cannot set it up runs unguarded rather than not at all.
#include "instance.h"
#include "utf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <signal.h>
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

// Sets an environment variable for the test's length (or unsets it with nullopt).
class ScopedEnv {
public:
    ScopedEnv(const char *name, std::optional<std::string> value)
        : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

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

// A runtime folder that cannot hold the guard lets the copy run as a first copy without one.
TEST_F(InstanceGuardTest, UnusableRuntimeFolderRunsUnguarded)
{
    const fs::path file = m_folder / "a-file";
    { std::FILE *f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    for (const fs::path &runtime : {m_folder / "missing", file}) {
        SCOPED_TRACE(runtime.string());
        const ScopedEnv env("XDG_RUNTIME_DIR", runtime.string());
        EXPECT_EQ(platform::InstanceGuard(kName).state(), State::Unguarded);
    }
}

// Without XDG_RUNTIME_DIR the guard lives in a private folder of our own under TMPDIR, and only
// when that folder really is ours: a planted link or a stranger's folder is refused.
TEST_F(InstanceGuardTest, OwnFolderUnderTheTemporaryFolder)
{
    const ScopedEnv noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv temp("TMPDIR", m_folder.string());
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
