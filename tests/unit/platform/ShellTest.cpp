// The launch helpers on POSIX: quoting, starting and waiting for programs, the desktop's opener and
// its program for a document, the private temporary folder, the file written for another program,
// and showing a text file. Programs started here are the tiny shell_helper and shell scripts that
// stand in for xdg-open and the text viewers.
#include "StoreFixturePosix.h"
#include "shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using storetest::posix::EnvOverride;
using storetest::posix::permissions;
using storetest::posix::readRaw;
using storetest::posix::writeRaw;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string Helper = SHELL_HELPER;

std::u16string u16(const std::string &ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Waits, boundedly, until `path` exists; its content then, or nullopt.
std::optional<std::string> awaitFile(const std::string &path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::optional<std::string> content = readRaw(path))
            return content;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Children of this process that have ended but are not collected.
std::vector<std::string> zombieChildren()
{
    std::vector<std::string> zombies;
    const std::string self = std::to_string(::getpid());
    for (const fs::directory_entry &entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state, parent;
        // The name is in parentheses and holds no blank for the processes started here.
        if (stat >> pid >> name >> state >> parent && parent == self && state == "Z")
            zombies.push_back(pid + ' ' + name);
    }
    return zombies;
}

class ShellTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/shell-test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        fs::create_directory(bin());
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string &name) const { return m_dir + '/' + name; }
    std::string bin() const { return path("bin"); }

    // A text file; its path.
    std::string file(const std::string &name, const std::string &content = "Text\n") const
    {
        EXPECT_TRUE(writeRaw(path(name), content));
        return path(name);
    }

    // A program `name` in bin/ that appends "name arg..." as a line to log.txt, like a viewer or
    // the desktop's opener would be handed the file, and ends with `exitCode`.
    void standIn(const std::string &name, int exitCode = 0) const
    {
        const std::string script = bin() + '/' + name;
        ASSERT_TRUE(writeRaw(script, "#!/bin/sh\n{ printf '%s' '" + name + "'; for a; do printf ' %s' \"$a\"; done; "
                                         "echo; } >> '" + path("log.txt") + "'\nexit " + std::to_string(exitCode) + "\n"));
        ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    }
    std::vector<std::string> awaitLog(std::size_t lines) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        std::vector<std::string> seen;
        while (std::chrono::steady_clock::now() < deadline) {
            seen = linesOf(readRaw(path("log.txt")).value_or(""));
            if (seen.size() >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return seen;
    }

    std::string m_dir;
};

// QuoteIfSpaces quotes exactly when a blank is there, and doubles the quotes inside then.
TEST(QuoteIfSpaces, QuotesOnlyTextWithABlank)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"C:\\Programme\\Editor.exe", u"C:\\Programme\\Editor.exe"},
        {u"C:\\Program Files\\Editor.exe", u"\"C:\\Program Files\\Editor.exe\""},
        {u"C:\\Mein \"Spiel\"\\a.exe", u"\"C:\\Mein \"\"Spiel\"\"\\a.exe\""},
        {u"C:\\Ein\"Wort\"\\a.exe", u"C:\\Ein\"Wort\"\\a.exe"},
        {u"mit\tTab", u"mit\tTab"},
        {u"", u""},
        {u" ", u"\" \""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(platform::QuoteIfSpaces(text), expected);
}

// ExecuteAndWait is true only for exit code 0, and the out code carries the exit code.
TEST_F(ShellTest, ExecuteAndWaitReportsTheExitCode)
{
    const std::string document = file("Dokument.txt");
    for (const auto &[arguments, result, code] :
         {std::tuple{std::vector<std::u16string>{}, true, 0u}, std::tuple{std::vector<std::u16string>{u"exit", u"3"}, false, 3u},
          std::tuple{std::vector<std::u16string>{u"exit", u"255"}, false, 255u}}) {
        std::uint32_t outCode = 12345;
        EXPECT_EQ(platform::ExecuteAndWait(u16(document), outCode, u16(Helper), arguments), result);
        EXPECT_EQ(outCode, code);
    }
    EXPECT_TRUE(fs::exists(document + ".seen")) << "the program was handed the document first";
}

// The program gets the document, then the parameters, each as one argument, the working folder
// given, and no descriptor of this process beyond the standard three.
TEST_F(ShellTest, ExecuteAndWaitHandsOverArgumentsFolderAndNothingElse)
{
    const std::string document = file("Mein Dokument.txt");
    const std::string record = path("record.txt");
    const std::string folder = path("Arbeits Ordner");
    fs::create_directory(folder);
    const int leaked = ::open(document.c_str(), O_RDONLY); // not close-on-exec
    ASSERT_GE(leaked, 3);
    std::uint32_t outCode = 0;
    const bool ok = platform::ExecuteAndWait(u16(document), outCode, u16(Helper),
                                             {u"record", u16(record), u"zwei Wörter", u"\"$HOME\""}, u16(folder));
    ::close(leaked);
    ASSERT_TRUE(ok) << outCode;
    const std::vector<std::string> lines = linesOf(readRaw(record).value_or(""));
    EXPECT_THAT(lines, ElementsAre("arg " + Helper, "arg " + document, "arg record", "arg " + record,
                                   "arg zwei Wörter", "arg \"$HOME\"", "cwd " + folder, "session inherited", "fd 0",
                                   "fd 1", "fd 2"));
}

// A time limit of 0 gives up after the first pause and leaves the program running.
TEST_F(ShellTest, ExecuteAndWaitWithoutTimeLeavesTheProgramRunning)
{
    const std::string document = file("Dokument.txt");
    std::uint32_t outCode = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::ExecuteAndWait(u16(document), outCode, u16(Helper), {u"sleep", u"1500"}, {}, 0));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(outCode, platform::kProgramFound);
    EXPECT_LT(waited, std::chrono::milliseconds(1500)) << "it waited for the program after all";
    EXPECT_FALSE(fs::exists(document + ".woke"));
    EXPECT_TRUE(awaitFile(document + ".woke")) << "the program did not go on running";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!zombieChildren().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(zombieChildren(), IsEmpty()) << "the program was left as a zombie";
}

// A program that cannot be started gives false and the system's reason, never an exception.
TEST_F(ShellTest, ExecuteAndWaitReportsAProgramThatCannotStart)
{
    const std::string document = file("Dokument.txt");
    const std::string notExecutable = file("kein-programm.sh", "#!/bin/sh\nexit 0\n");
    const std::pair<std::string, std::uint32_t> cases[] = {
        {path("gibt-es-nicht"), ENOENT},
        {notExecutable, EACCES},
    };
    for (const auto &[program, error] : cases) {
        std::uint32_t outCode = 0;
        EXPECT_FALSE(platform::ExecuteAndWait(u16(document), outCode, u16(program)));
        EXPECT_EQ(outCode, error) << program;
    }
    std::uint32_t outCode = 0;
    EXPECT_FALSE(platform::ExecuteAndWait(u16(document), outCode, u16(Helper), {}, u16(path("kein-ordner"))));
    EXPECT_EQ(outCode, std::uint32_t(ENOENT)) << "a working folder that does not exist";
}

// Without a program, the desktop's default program for the document's type is started; a type
// without one, or a missing document, starts nothing and gives a code below 32.
class ExecuteAndWaitByTypeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        for (const char *folder : {"data", "data/applications", "config", "dirs"})
            fs::create_directory(path(folder));
        // Nothing of this machine's own desktop settings: only what the test puts here.
        for (const auto &[name, value] :
             {std::pair{"XDG_DATA_HOME", path("data")}, {"XDG_DATA_DIRS", path("dirs")},
              {"XDG_CONFIG_HOME", path("config")}, {"XDG_CONFIG_DIRS", path("dirs")},
              {"PATH", bin() + ":/usr/bin:/bin"}})
            m_env.push_back(std::make_unique<EnvOverride>(name, value));
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            m_env.push_back(std::make_unique<EnvOverride>(name, std::nullopt));
    }
    void TearDown() override
    {
        m_env.clear();
        ShellTest::TearDown();
    }

    std::vector<std::unique_ptr<EnvOverride>> m_env;
};

TEST_F(ExecuteAndWaitByTypeTest, StartsTheDesktopsProgramForTheType)
{
    ASSERT_TRUE(writeRaw(path("data/applications/lexomat-betrachter.desktop"),
                         "[Desktop Entry]\nType=Application\nName=Betrachter\nExec=" + Helper + " %f\n"));
    ASSERT_TRUE(writeRaw(path("config/mimeapps.list"), "[Default Applications]\ntext/plain=lexomat-betrachter.desktop\n"));
    const std::string document = file("Dokument.txt");
    std::uint32_t outCode = 0;
    EXPECT_TRUE(platform::ExecuteAndWait(u16(document), outCode));
    EXPECT_EQ(outCode, 0u);
    EXPECT_TRUE(fs::exists(document + ".seen"));
}

TEST_F(ExecuteAndWaitByTypeTest, ATypeWithoutProgramStartsNothing)
{
    const std::string document = file("Dokument.txt");
    std::uint32_t outCode = 0;
    EXPECT_FALSE(platform::ExecuteAndWait(u16(document), outCode));
    EXPECT_EQ(outCode, platform::kNoProgramForDocument);
    EXPECT_LT(outCode, 32u);

    EXPECT_FALSE(platform::ExecuteAndWait(u16(path("fehlt.txt")), outCode));
    EXPECT_EQ(outCode, std::uint32_t(ENOENT));
}

// Addresses and documents go to the desktop's opener, one argument, untouched by any shell.
TEST_F(ShellTest, ExecuteFileHandsAddressesAndDocumentsToTheOpener)
{
    standIn("xdg-open");
    const EnvOverride onPath("PATH", bin());
    const std::string document = file("Änderungen; $(touch x).txt");
    platform::ExecuteFile(u"https://example.org/lexomat/spenden.htm");
    ASSERT_EQ(awaitLog(1).size(), 1u);
    platform::ExecuteFile(u"mailto:team@example.org?subject=Lexomat V1.01");
    ASSERT_EQ(awaitLog(2).size(), 2u);
    platform::ExecuteFile(u16(""), {}, {});
    platform::ExecuteFile(std::u16string(u"\u00c4nderungen; $(touch x).txt").insert(0, u16(m_dir + '/')));
    EXPECT_THAT(awaitLog(3), ElementsAre("xdg-open https://example.org/lexomat/spenden.htm",
                                         "xdg-open mailto:team@example.org?subject=Lexomat V1.01",
                                         "xdg-open " + document));
    EXPECT_FALSE(fs::exists(path("x")));
}

// Whether a program of the desktop took an address or the change log is told once: what the
// opener's exit status says, and no at once when there is no opener at all.
TEST_F(ShellTest, TellsWhetherTheDesktopOpenedIt)
{
    const struct {
        const char *was;
        std::optional<int> openerExit; // none: no opener on PATH
        bool textFile;
        bool opened;
    } cases[] = {
        {"address taken", 0, false, true},
        {"address refused (no program for it)", 3, false, false},
        {"address refused (the program failed)", 4, false, false},
        {"address, no opener", std::nullopt, false, false},
        {"change log taken, no viewer", 0, true, true},
        {"change log refused, no viewer", 4, true, false},
        {"change log, no viewer, no opener", std::nullopt, true, false},
    };
    const EnvOverride onPath("PATH", bin());
    const std::string changeLog = file("History.txt");
    for (const auto &c : cases) {
        fs::remove(bin() + "/xdg-open");
        if (c.openerExit)
            standIn("xdg-open", *c.openerExit);
        std::promise<bool> told;
        std::future<bool> answer = told.get_future();
        const platform::OpenedCallback tell = [&told](bool opened) { told.set_value(opened); };
        if (c.textFile)
            EXPECT_TRUE(platform::ShowTextFile(u16(changeLog), false, tell)) << c.was;
        else
            platform::ExecuteFile(u"https://example.org/lexomat", {}, {}, tell);
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(15)), std::future_status::ready) << c.was;
        EXPECT_EQ(answer.get(), c.opened) << c.was;
    }
}

// A program file is started directly with its arguments, in a session of its own, with no
// descriptor of this process beyond the standard three, and is collected when it ends.
TEST_F(ShellTest, ExecuteFileStartsAProgramDetached)
{
    standIn("xdg-open");
    const EnvOverride onPath("PATH", bin());
    const std::string record = path("record.txt");
    const int leaked = ::open(Helper.c_str(), O_RDONLY);
    platform::ExecuteFile(u16(Helper), {u"Lexomat.cfg", u"record", u16(record)}, u16(bin()));
    ::close(leaked);
    const std::optional<std::string> seen = awaitFile(record);
    ASSERT_TRUE(seen);
    EXPECT_THAT(linesOf(*seen), ElementsAre("arg " + Helper, "arg Lexomat.cfg", "arg record", "arg " + record,
                                            "cwd " + bin(), "session own", "fd 0", "fd 1", "fd 2"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!zombieChildren().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(zombieChildren(), IsEmpty());
    EXPECT_FALSE(readRaw(path("log.txt"))) << "a program went to the opener";
}

// The temporary folder: the runtime folder when it is private to the user (no other user may
// write to it), else a private folder of our own under the system's temporary folder; always with
// one trailing separator.
TEST_F(ShellTest, GetTempDirIsTheUsersPrivateFolder)
{
    const std::string own = "/lexomat-" + std::to_string(::geteuid());
    const std::string temp = path("tmp");
    fs::create_directory(temp);
    const EnvOverride tmpdir("TMPDIR", temp);
    const std::string runtime = path("run");
    fs::create_directory(runtime);
    ::chmod(runtime.c_str(), 0700);
    const std::string shared = path("geteilt");
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {runtime, runtime + '/'},
        {runtime + "//", runtime + '/'},
        {path("fehlt"), temp + own + '/'},
        {shared, temp + own + '/'},
        {"laufzeit", temp + own + '/'},
        {"", temp + own + '/'},
        {std::nullopt, temp + own + '/'},
    };
    for (const auto &[runtime, expected] : cases) {
        const EnvOverride runtimeDir("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(platform::GetTempDir(), u16(expected)) << runtime.value_or("(unset)");
    }
    EXPECT_EQ(permissions(temp + own), 0700u);
}

class WriteFileForProgramTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        fs::create_directory(folder());
        ::chmod(folder().c_str(), 0700);
    }
    std::string folder() const { return path("laufzeit"); }
    std::string target() const { return folder() + "/Lexomat.cfg"; }
    bool write(const std::string &bytes) const
    {
        return platform::WriteFileForProgram(u16(folder() + '/'), u"Lexomat.cfg", bytes);
    }
    std::vector<std::string> names() const { return storetest::posix::entries(folder()); }
};

// The file holds exactly the bytes, is private to the user, and nothing else is left behind.
TEST_F(WriteFileForProgramTest, WritesExactlyTheBytes)
{
    const std::string bytes("Zeile\r\n\xe4\xf6\xfc\r\n\0Ende\r\n", 20);
    ASSERT_TRUE(write(bytes));
    EXPECT_EQ(readRaw(target()), bytes);
    EXPECT_EQ(permissions(target()), 0600u);
    EXPECT_THAT(names(), ElementsAre("Lexomat.cfg"));
    ASSERT_TRUE(write("neu\r\n"));
    EXPECT_EQ(readRaw(target()), "neu\r\n");
}

// Whatever lies at the name is replaced, never written through: a read-only file, a link (its
// target stays as it was), a pipe (no hang), an empty folder.
TEST_F(WriteFileForProgramTest, ReplacesWhatLiesAtTheName)
{
    const std::string victim = file("fremd.txt", "unberührt");
    const std::vector<std::pair<std::string, std::function<void()>>> leftovers = {
        {"a read-only file", [&] { ASSERT_TRUE(writeRaw(target(), "alt")); ::chmod(target().c_str(), 0400); }},
        {"a link to another file", [&] { fs::create_symlink(victim, target()); }},
        {"a link to nowhere", [&] { fs::create_symlink(path("nirgends"), target()); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(target().c_str(), 0600), 0); }},
        {"an empty folder", [&] { fs::create_directory(target()); }},
    };
    for (const auto &[what, plant] : leftovers) {
        plant();
        EXPECT_TRUE(write("neu\r\n")) << what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target()))) << what;
        EXPECT_EQ(readRaw(target()), "neu\r\n") << what;
        EXPECT_THAT(names(), ElementsAre("Lexomat.cfg")) << what;
        fs::remove(target());
    }
    EXPECT_EQ(readRaw(victim), "unberührt");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("nirgends"))));
}

// A folder that is not the user's own and private, or that is not there, takes nothing.
TEST_F(WriteFileForProgramTest, RefusesAFolderOthersCouldPrepare)
{
    ::chmod(folder().c_str(), 0777);
    EXPECT_FALSE(write("x"));
    ::chmod(folder().c_str(), 0720);
    EXPECT_FALSE(write("x"));
    EXPECT_THAT(names(), IsEmpty());
    ::chmod(folder().c_str(), 0700);

    fs::create_directory_symlink(folder(), path("link"));
    EXPECT_FALSE(platform::WriteFileForProgram(u16(path("link")), u"Lexomat.cfg", "x"));
    EXPECT_FALSE(platform::WriteFileForProgram(u16(path("fehlt")), u"Lexomat.cfg", "x"));
    EXPECT_FALSE(platform::WriteFileForProgram(u16(folder()), u"../Lexomat.cfg", "x"));
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_FALSE(fs::exists(path("Lexomat.cfg")));
}

// A text file goes to the first text viewer of the preference list found on PATH, else to the
// desktop's opener; a missing file starts nothing.
TEST_F(ShellTest, ShowTextFilePrefersTheListedViewers)
{
    const EnvOverride onPath("PATH", bin());
    const std::string history = file("History.txt");
    standIn("xdg-open");
    EXPECT_FALSE(platform::ShowTextFile(u16(path("fehlt.txt")), false));
    EXPECT_FALSE(platform::ShowTextFile(u16(m_dir), false)) << "a folder is no text file";
    // A change log that happens to be executable is shown, never run.
    ASSERT_TRUE(writeRaw(history, "#!/bin/sh\ntouch '" + path("ausgefuehrt") + "'\n"));
    ASSERT_EQ(::chmod(history.c_str(), 0755), 0);
    EXPECT_TRUE(platform::ShowTextFile(u16(history), false));
    EXPECT_THAT(awaitLog(1), ElementsAre("xdg-open " + history));
    EXPECT_FALSE(fs::exists(path("ausgefuehrt")));

    // One at a time, so that the log keeps their order.
    standIn("leafpad");
    EXPECT_TRUE(platform::ShowTextFile(u16(history), false));
    ASSERT_EQ(awaitLog(2).size(), 2u);
    standIn("gedit");
    EXPECT_TRUE(platform::ShowTextFile(u16(history), false));
    ASSERT_EQ(awaitLog(3).size(), 3u);
    standIn("mousepad");
    EXPECT_TRUE(platform::ShowTextFile(u16(history), false));
    EXPECT_THAT(awaitLog(4), ElementsAre("xdg-open " + history, "leafpad " + history, "gedit " + history,
                                         "mousepad " + history));
}

// With the wait flag, ShowTextFile returns once the viewer has ended.
TEST_F(ShellTest, ShowTextFileWaitsForTheViewer)
{
    const EnvOverride onPath("PATH", bin());
    const std::string history = file("History.txt");
    standIn("mousepad");
    EXPECT_TRUE(platform::ShowTextFile(u16(history), true));
    EXPECT_THAT(linesOf(readRaw(path("log.txt")).value_or("")), ElementsAre("mousepad " + history));
}

} // namespace
