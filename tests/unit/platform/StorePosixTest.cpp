// The POSIX backend of the store: its layout on disk, private modes, the XDG location, values
// posted by other programs, and what several processes at once can rely on (fork, SIGKILL).
#include "StoreFixturePosix.h"
#include "utf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

using platform::StoreError;
using storetest::Number;
using storetest::outcome;
using storetest::Text;
using namespace storetest::posix;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

constexpr std::u16string_view kKey = u"Software\\Lexomat";

std::u16string u16(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string u16(int n)
{
    return u16(std::to_string(n));
}

bool holdsTempFile(const std::string &folder)
{
    const std::vector<std::string> names = entries(folder);
    return std::any_of(names.begin(), names.end(), [](const std::string &n) { return n.starts_with(".~"); });
}

class StorePosix : public ::testing::Test {
protected:
    storetest::StoreRoot root;
    platform::UserStore store = root.store();
    std::string folder = keyFolderOf(root, kKey);
};

// A key is a folder below the root, a value a file: its type on the first line, then the text
// as UTF-8 or the number in decimal; nothing else is left in the folder.
TEST_F(StorePosix, KeysAreFoldersAndValuesAreTypedFiles)
{
    const auto key = store.openKey(kKey, true);
    ASSERT_NE(key, nullptr);
    ASSERT_NE(store.openKey(u"Software\\Lexomat\\Sub", true), nullptr);
    const struct {
        const char16_t *name;
        std::optional<std::u16string> text;
        std::int32_t number;
        std::string_view file;
    } cases[] = {
        {u"FontName", u"Arial Ä", 0, "REG_SZ\nArial \xC3\x84"},
        {u"Leer", u"", 0, "REG_SZ\n"},
        {u"FontSize", std::nullopt, -12, "REG_DWORD\n-12"},
        {u"Klein", std::nullopt, INT32_MIN, "REG_DWORD\n-2147483648"},
        {u"Groß", std::nullopt, INT32_MAX, "REG_DWORD\n2147483647"},
    };
    std::vector<std::string> expected = {"Sub"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.text ? key->writeString(c.name, *c.text) : key->writeInteger(c.name, c.number));
        const std::string name = platform::toUtf8(c.name).value();
        EXPECT_EQ(readRaw(folder + '/' + name), std::string(c.file));
        expected.push_back(name);
    }
    EXPECT_THAT(entries(folder), UnorderedElementsAreArray(expected));
    EXPECT_THAT(entries(folderOf(root)), UnorderedElementsAre("Software"));
}

// A key is never reached through a symbolic link, whether the link stands in place of the key or
// of a parent key: it does not open, is not created, written or deleted, and what lies where the
// link points (a value, a stale temporary file, an empty folder) stays untouched.
TEST_F(StorePosix, KeysAreNeverReachedThroughALink)
{
    const std::string elsewhere = folderOf(root) + "-anderswo";
    const struct {
        const char *label;
        std::string link;           // the link's place
        std::string targetOfKey;    // the folder the key would be reached in, behind the link
    } cases[] = {
        {"the_key_itself", folder, elsewhere},
        {"a_parent_key", folderOf(root) + "/Software", elsewhere + "/Lexomat"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(folderOf(root));
        std::filesystem::remove_all(elsewhere);
        ASSERT_TRUE(std::filesystem::create_directories(c.targetOfKey));
        ASSERT_TRUE(writeRaw(c.targetOfKey + "/ProgramClose", "REG_SZ\n1"));
        const std::string staleTemp = ".~" + std::to_string(deadPid()) + ".0";
        ASSERT_TRUE(writeRaw(c.targetOfKey + '/' + staleTemp, "REG_SZ\n"));
        ASSERT_TRUE(std::filesystem::create_directories(folderOf(root) + "/Software"));
        std::filesystem::remove_all(c.link);
        std::filesystem::create_directory_symlink(elsewhere, c.link);

        EXPECT_EQ(store.openKey(kKey, false), nullptr);
        EXPECT_EQ(store.openKey(kKey, true), nullptr);
        EXPECT_EQ(store.openKey(u"Software\\Lexomat\\Neu", true), nullptr);
        EXPECT_FALSE(store.deleteKey(kKey));
        EXPECT_THAT(entries(c.targetOfKey), UnorderedElementsAre("ProgramClose", staleTemp));
        EXPECT_EQ(readRaw(c.targetOfKey + "/ProgramClose"), "REG_SZ\n1");

        std::filesystem::remove(c.targetOfKey + "/ProgramClose");
        std::filesystem::remove(c.targetOfKey + '/' + staleTemp);
        EXPECT_FALSE(store.deleteKey(kKey)) << "an empty folder behind a link is not deleted either";
        EXPECT_TRUE(std::filesystem::is_directory(c.targetOfKey));
    }
    std::filesystem::remove_all(elsewhere);
}

// Files written by hand are read as the format says; a trailing line break ends a number.
TEST_F(StorePosix, ReadsHandWrittenValueFiles)
{
    const auto key = store.openKey(kKey, true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(writeRaw(folder + "/Echo", "REG_DWORD\n42\n"));
    ASSERT_TRUE(writeRaw(folder + "/Zeilen", "REG_SZ\nzwei\nZeilen\n"));
    ASSERT_TRUE(writeRaw(folder + "/Minus", "REG_DWORD\n-2147483648"));
    EXPECT_EQ(outcome(key->readInteger(u"Echo")), Number(42));
    EXPECT_EQ(outcome(key->readString(u"Zeilen")), Text(u"zwei\nZeilen\n"));
    EXPECT_EQ(outcome(key->readInteger(u"Minus")), Number(INT32_MIN));
}

// Folders are 0700 and files 0600 whatever the umask, also a folder a write makes anew.
TEST_F(StorePosix, FoldersAndFilesArePrivateEvenWithUmaskZero)
{
    const UmaskOverride umaskZero(0);
    constexpr std::u16string_view deep = u"Software\\Lexomat\\Tief";
    const auto key = store.openKey(deep, true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->writeString(u"Text", u"a"));
    ASSERT_TRUE(key->writeInteger(u"Zahl", 1));
    ASSERT_TRUE(key->writeInteger(u"Zahl", 2)); // a replaced file too
    const std::string tief = keyFolderOf(root, deep);
    for (const std::string &f : {folderOf(root), keyFolderOf(root, u"Software"), folder, tief})
        EXPECT_EQ(permissions(f), 0700u) << f;
    EXPECT_EQ(permissions(tief + "/Text"), 0600u);
    EXPECT_EQ(permissions(tief + "/Zahl"), 0600u);

    ASSERT_TRUE(key->deleteValue(u"Text"));
    ASSERT_TRUE(key->deleteValue(u"Zahl"));
    ASSERT_TRUE(store.deleteKey(deep));
    ASSERT_TRUE(key->writeString(u"Neu", u"b")) << "a write re-creates its deleted key";
    EXPECT_EQ(permissions(tief), 0700u);
    EXPECT_EQ(permissions(tief + "/Neu"), 0600u);
}

// Temporary files (".~...") are never values; deleteKey removes those of writers that no longer
// run, but keeps those of a running writer or of one it cannot tell, so the key stays then.
TEST_F(StorePosix, TemporaryFilesAreHiddenAndOnlyDeadWritersAreCleanedUp)
{
    const std::string dead = std::to_string(deadPid());
    const std::string self = std::to_string(::getpid());
    const struct {
        const char *label;
        std::string file;
        bool deletable;
    } cases[] = {
        {"dead_writer", ".~" + dead + ".0", true},
        {"dead_shell_poster", ".~" + dead, true},
        {"running_writer", ".~" + self + ".7", false},
        {"unknown_writer", ".~x", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const auto key = store.openKey(kKey, true);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->writeString(u"Echt", u"1"));
        ASSERT_TRUE(writeRaw(folder + '/' + c.file, "REG_SZ\nhalb"));
        EXPECT_THAT(key->valueNames(), UnorderedElementsAre(u"Echt"));
        EXPECT_FALSE(store.deleteKey(kKey)) << "a value is still there";
        ASSERT_TRUE(key->deleteValue(u"Echt"));
        EXPECT_THAT(key->valueNames(), IsEmpty());
        EXPECT_EQ(store.deleteKey(kKey), c.deletable);
        EXPECT_EQ(entries(folder), c.deletable ? std::vector<std::string>{} : std::vector<std::string>{c.file});
        std::filesystem::remove_all(folder);
    }
}

// A write removes the temporary files that killed writers left in its key, and only those.
TEST_F(StorePosix, AWriteRemovesTheTemporaryFilesOfDeadWriters)
{
    const auto key = store.openKey(kKey, true);
    ASSERT_NE(key, nullptr);
    const std::string dead = std::to_string(deadPid());
    const std::string self = std::to_string(::getpid());
    const std::vector<std::string> kept = {".~" + self + ".7", ".~x"};
    for (const std::string &file : {".~" + dead + ".0", ".~" + dead + ".1", ".~" + dead, kept[0], kept[1]})
        ASSERT_TRUE(writeRaw(folder + '/' + file, "REG_SZ\nhalb"));
    ASSERT_TRUE(key->writeInteger(u"Wert", 1));
    std::vector<std::string> expected = kept;
    expected.push_back("Wert");
    EXPECT_THAT(entries(folder), UnorderedElementsAreArray(expected));
}

// Whatever lies in place of a value's file, a read ends at once: a folder is a subkey, so no value
// is there; anything else that is not a regular file, and a file too large for a value, is a value
// that cannot be fetched (a text one byte too long still shows its type, as other damaged values
// do). Each lets a write replace it, except the folder, which stays a subkey. The reads run in a
// child, so that a read that blocks fails the test instead of hanging it.
TEST_F(StorePosix, HostileFilesInPlaceOfAValueAreNeverWaitedOnNorReadWhole)
{
    const auto key = store.openKey(kKey, true);
    ASSERT_NE(key, nullptr);
    const std::string huge = folder + "/Riesig";
    const std::string value = folder + "/Wert";
    const struct {
        const char *label;
        std::function<bool()> plant;
        StoreError error;
        storetest::Type type = error;
        Number number = error;
    } cases[] = {
        {"fifo", [&] { return ::mkfifo(value.c_str(), 0600) == 0; }, StoreError::Unreadable},
        // /dev/zero's kind: a device that never ends.
        {"endless_device", [&] { return ::mknod(value.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; },
         StoreError::Unreadable},
        {"link_to_a_fifo",
         [&] { return ::mkfifo(huge.c_str(), 0600) == 0 && ::symlink(huge.c_str(), value.c_str()) == 0; },
         StoreError::Unreadable},
        // Sparse: 4 GiB that take no room on the disk.
        {"huge_file",
         [&] { return writeRaw(value, "REG_SZ\n") && ::truncate(value.c_str(), 4LL << 30) == 0; },
         StoreError::Unreadable},
        {"one_byte_too_large",
         [&] { return writeRaw(value, "REG_SZ\n" + std::string((1 << 20) + 1, 'a')); }, StoreError::Unreadable,
         platform::ValueType::String, StoreError::WrongType},
        {"folder", [&] { return ::mkdir(value.c_str(), 0700) == 0; }, StoreError::Missing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(folder);
        ASSERT_NE(store.openKey(kKey, true), nullptr);
        if (!c.plant()) {
            ADD_FAILURE() << "could not plant it: " << std::strerror(errno);
            continue;
        }
        Children children;
        const pid_t reader = children.spawn([&] {
            const bool listed = !key->valueNames().empty();
            const bool exists = key->valueExists(u"Wert");
            const bool expected = c.error == StoreError::Unreadable;
            return listed == expected && exists == expected &&
                           outcome(key->readString(u"Wert")) == Text(c.error) &&
                           outcome(key->readInteger(u"Wert")) == c.number &&
                           outcome(key->valueType(u"Wert")) == c.type
                       ? 0
                       : 1;
        });
        ASSERT_GT(reader, 0);
        int exitCode = -1;
        for (int poll = 0; poll < 1000 && !children.ended(reader, &exitCode); ++poll)
            ::usleep(10000);
        EXPECT_EQ(exitCode, 0) << "-1: the reads did not end within 10 s; 1: a read gave another outcome";
        EXPECT_EQ(key->writeInteger(u"Wert", 7), c.error == StoreError::Unreadable);
        if (c.error == StoreError::Unreadable) {
            EXPECT_EQ(outcome(key->readInteger(u"Wert")), Number(7));
        }
    }
}

// forCurrentUser() lives in $XDG_CONFIG_HOME/lexomat, or in $HOME/.config/lexomat when the
// variable is unset, empty or relative.
TEST_F(StorePosix, CurrentUserFollowsTheXdgRule)
{
    const std::string scratch = folderOf(root) + "-user";
    const EnvOverride home("HOME", scratch + "/home");
    const struct {
        const char *label;
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {"absolute", scratch + "/xdg", scratch + "/xdg/lexomat"},
        {"unset", std::nullopt, scratch + "/home/.config/lexomat"},
        {"empty", "", scratch + "/home/.config/lexomat"},
        {"relative", "relativ/xdg", scratch + "/home/.config/lexomat"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const EnvOverride xdg("XDG_CONFIG_HOME", c.xdg);
        const platform::UserStore user = platform::UserStore::forCurrentUser();
        EXPECT_EQ(platform::toUtf8(user.root()), c.expected);
        const auto key = user.openKey(kKey, true);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->writeInteger(u"Probe", 1));
        EXPECT_EQ(readRaw(c.expected + "/Software/Lexomat/Probe"), "REG_DWORD\n1");
        std::filesystem::remove_all(scratch);
    }
}

// Another program posts a value with one shell line: written to a temporary name in the key's
// folder, then renamed. The store reads it; a poster that died before its mv leaves a file that
// neither shows nor keeps the key when it is named after the shell's process id ($$).
TEST_F(StorePosix, ReadsAValuePostedByAShellLine)
{
    const std::string scratch = folderOf(root) + "-user";
    const EnvOverride home("HOME", scratch + "/home"); // never the real user's folder
    const EnvOverride xdg("XDG_CONFIG_HOME", scratch);
    const EnvOverride d("D", scratch + "/lexomat/Software/Lexomat");
    const platform::UserStore user = platform::UserStore::forCurrentUser();
    const struct {
        const char *label;
        const char *line;
        const char16_t *name;
        std::variant<std::monostate, std::u16string, std::int32_t> posted;
    } cases[] = {
        {"readme_line",
         R"(d="${XDG_CONFIG_HOME:-$HOME/.config}/lexomat/Software/Lexomat"; mkdir -p -m 700 "$d" && )"
         R"(printf 'REG_DWORD\n5' > "$d/.~$$" && mv "$d/.~$$" "$d/HintColor")",
         u"HintColor", std::int32_t(5)},
        {"temp_named_x", R"(mkdir -p "$D" && printf 'REG_SZ\n1' > "$D/.~x" && mv "$D/.~x" "$D/ProgramSetFocus")",
         u"ProgramSetFocus", u"1"},
        {"died_before_mv", R"(mkdir -p "$D" && printf 'REG_SZ\n1' > "$D/.~$$")", u"ProgramSetFocus", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(std::system(c.line), 0);
        const auto key = user.openKey(kKey, false);
        ASSERT_NE(key, nullptr);
        if (const auto *text = std::get_if<std::u16string>(&c.posted)) {
            EXPECT_EQ(outcome(key->readString(c.name)), Text(*text));
        }
        if (const auto *number = std::get_if<std::int32_t>(&c.posted)) {
            EXPECT_EQ(outcome(key->readInteger(c.name)), Number(*number));
        }
        if (std::holds_alternative<std::monostate>(c.posted)) {
            EXPECT_THAT(key->valueNames(), IsEmpty());
        } else {
            EXPECT_THAT(key->valueNames(), UnorderedElementsAre(c.name));
            EXPECT_TRUE(key->deleteValue(c.name));
        }
        EXPECT_TRUE(user.deleteKey(kKey));
    }
}

// Every write replaces the value whole: while another process rewrites it, each read is one whole
// text; a writer killed half-way leaves a whole text, no extra value and no key that cannot go.
TEST_F(StorePosix, WritesAreWholeEvenWhenTheWriterIsKilled)
{
    const std::u16string a(1 << 20, u'a');
    const std::u16string b(1 << 20, u'b');
    const auto key = store.openKey(kKey, true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->writeString(u"Gross", a));

    Children children;
    const pid_t writer = children.spawn([&] {
        for (;;) {
            if (!key->writeString(u"Gross", b) || !key->writeString(u"Gross", a))
                return 1;
        }
    });
    ASSERT_GT(writer, 0);

    // Read until both texts were seen, so the writer surely ran meanwhile.
    bool sawA = false;
    bool sawB = false;
    for (int read = 0; read < 2000 && !(sawA && sawB); ++read) {
        const Text got = outcome(key->readString(u"Gross"));
        const bool isA = got == Text(a);
        const bool isB = got == Text(b);
        ASSERT_TRUE(isA || isB) << "read " << read << " is neither whole text";
        sawA = sawA || isA;
        sawB = sawB || isB;
        if (read % 8 == 0) {
            ASSERT_THAT(key->valueNames(), UnorderedElementsAre(u"Gross"));
        }
    }
    ASSERT_TRUE(sawA && sawB) << "the writer never changed the value";

    // Freeze the writer until it is caught holding its temporary file, and kill it there.
    // Each try lets it run for a varying while first, so that it gets through its loop rather than
    // being stopped again before it reaches a write.
    bool caught = false;
    for (int attempt = 0; attempt < 20000 && !caught; ++attempt) {
        ::usleep(static_cast<useconds_t>(50 + attempt % 1000));
        int status = 0;
        ASSERT_EQ(::kill(writer, SIGSTOP), 0);
        ASSERT_EQ(::waitpid(writer, &status, WUNTRACED), writer);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the writer ended";
        caught = holdsTempFile(folder);
        if (!caught) {
            ASSERT_EQ(::kill(writer, SIGCONT), 0);
        }
    }
    children.kill(writer); // killed and reaped: no process runs under its id any more
    ASSERT_TRUE(caught) << "the writer was never caught half-way";
    ASSERT_TRUE(holdsTempFile(folder));

    const Text got = outcome(key->readString(u"Gross"));
    EXPECT_TRUE(got == Text(a) || got == Text(b)) << "the value is not a whole text";
    EXPECT_THAT(key->valueNames(), UnorderedElementsAre(u"Gross"));
    EXPECT_FALSE(store.deleteKey(kKey)) << "the value is still there";
    ASSERT_TRUE(key->deleteValue(u"Gross"));
    EXPECT_TRUE(store.deleteKey(kKey)) << "the dead writer's temporary file does not keep the key";
    EXPECT_THAT(entries(keyFolderOf(root, u"Software")), IsEmpty());
}

// Several processes write and delete values in one key at once while another keeps trying to
// delete the key: a delete fails while the key holds anything, so every last value is there.
TEST_F(StorePosix, SeveralProcessesShareOneKeyWithoutLosingValues)
{
    constexpr int kWriters = 4;
    constexpr int kRounds = 300; // the last round (299) leaves each writer's own value in place
    const auto start = store.openKey(kKey, true);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->writeString(u"gemeinsam", u"start")); // the key is never empty from here on
    Children children;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(children.spawn([&, w] {
            const auto key = store.openKey(kKey, false);
            if (!key)
                return 2;
            const std::u16string own = u"eigen-" + u16(w);
            int faults = 0;
            for (int i = 0; i < kRounds; ++i) {
                faults += !key->writeInteger(own, i);
                faults += outcome(key->readInteger(own)) != Number(i);
                faults += !key->writeString(u"gemeinsam", u16(w) + u":" + u16(i));
                if (i % 3 == 0)
                    faults += !key->deleteValue(own);
            }
            faults += !key->writeString(u"fertig-" + u16(w), u"done-" + u16(w));
            return faults == 0 ? 0 : 1;
        }));
        ASSERT_GT(writers.back(), 0);
    }

    std::vector<int> exitCodes(kWriters, -1);
    int keyDeleted = 0;
    for (int running = kWriters; running > 0;) {
        keyDeleted += store.deleteKey(kKey);
        for (int w = 0; w < kWriters; ++w) {
            if (exitCodes[w] == -1 && children.ended(writers[w], &exitCodes[w]))
                --running;
        }
    }
    EXPECT_EQ(keyDeleted, 0) << "the key was deleted while it held values";
    EXPECT_THAT(exitCodes, ::testing::Each(0)) << "a writer saw a failed write or a wrong read";

    const auto key = store.openKey(kKey, false);
    ASSERT_NE(key, nullptr);
    std::vector<std::u16string> expected = {u"gemeinsam"};
    for (int w = 0; w < kWriters; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(outcome(key->readString(u"fertig-" + u16(w))), Text(u"done-" + u16(w)));
        EXPECT_EQ(outcome(key->readInteger(u"eigen-" + u16(w))), Number(kRounds - 1));
        expected.push_back(u"fertig-" + u16(w));
        expected.push_back(u"eigen-" + u16(w));
    }
    const Text shared = outcome(key->readString(u"gemeinsam"));
    ASSERT_TRUE(std::holds_alternative<std::u16string>(shared));
    EXPECT_TRUE(std::get<std::u16string>(shared).ends_with(u":" + u16(kRounds - 1)))
        << "not the last write of a writer: " << ::testing::PrintToString(std::get<std::u16string>(shared));
    EXPECT_THAT(key->valueNames(), UnorderedElementsAreArray(expected));
    EXPECT_FALSE(holdsTempFile(folder)) << "writers that ended leave no temporary file";
    EXPECT_FALSE(store.deleteKey(kKey));
    for (const std::u16string &name : expected)
        EXPECT_TRUE(key->deleteValue(name));
    EXPECT_TRUE(store.deleteKey(kKey));
}

// The hand-off: one process posts requests into a key one at a time, another reads and deletes
// each and deletes the key once it is empty. No request is lost when a post races with that
// delete, whether the watcher deletes the key right after taking a request or on every round,
// also when the poster makes the key anew for each post and the empty key goes before the value
// is in.
TEST_F(StorePosix, HandOffLosesNoRequest)
{
    constexpr int kRequests = 300;
    constexpr std::u16string_view handOff = u"Software\\Lexomat\\Auftrag";
    const struct {
        const char *label;
        bool deleteEveryRound;
        bool openForEachPost; // as the hand-off channel does: the key is made anew for each
    } watchers[] = {{"after_taking", false, false}, {"every_round", true, false}, {"opened_for_each_post", true, true}};
    for (const auto &watcher : watchers) {
        SCOPED_TRACE(watcher.label);
        Children children;
        const pid_t poster = children.spawn([&] {
            auto key = store.openKey(handOff, true);
            for (int i = 0; i < kRequests; ++i) {
                if (!key)
                    return 2;
                while (key->valueExists(u"Anfrage")) // the previous request is not taken yet
                    ::sched_yield();
                if (watcher.openForEachPost)
                    key = store.openKey(handOff, true);
                if (!key || !key->writeString(u"Anfrage", u16(i)))
                    return 1;
            }
            return 0;
        });
        ASSERT_GT(poster, 0);

        std::vector<std::u16string> received;
        int exitCode = -1;
        for (bool posterEnded = false; !posterEnded;) {
            posterEnded = children.ended(poster, &exitCode); // before the drain: the last one is taken too
            bool taken = false;
            if (const auto key = store.openKey(handOff, false)) {
                const Text got = outcome(key->readString(u"Anfrage"));
                if (std::holds_alternative<std::u16string>(got)) {
                    received.push_back(std::get<std::u16string>(got));
                    ASSERT_TRUE(key->deleteValue(u"Anfrage"));
                    taken = true;
                } else {
                    ASSERT_EQ(got, Text(StoreError::Missing));
                }
            }
            if (taken || watcher.deleteEveryRound)
                store.deleteKey(handOff); // fails when the next request came first
        }
        EXPECT_EQ(exitCode, 0) << "a post failed";
        std::vector<std::u16string> expected;
        for (int i = 0; i < kRequests; ++i)
            expected.push_back(u16(i));
        EXPECT_EQ(received, expected);
        EXPECT_EQ(store.openKey(handOff, false), nullptr) << "the emptied key was deleted";
    }
}

// A temporary file left by an earlier process under the same process id (killed in the middle
// of a write, then the id came round again) does not make a write fail.
TEST_F(StorePosix, ALeftoverWithTheNextTemporaryNameDoesNotBlockAWrite)
{
    const auto key = store.openKey(kKey, true);
    ASSERT_NE(key, nullptr);
    Children children;
    const pid_t child = children.spawn([&] {
        // Learn the store's next temporary name from the one its first write uses.
        const int watch = ::inotify_init1(0);
        if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0)
            return 2;
        if (!key->writeInteger(u"Probe", 1))
            return 3;
        alignas(inotify_event) char buffer[4096];
        if (::read(watch, buffer, sizeof buffer) <= 0)
            return 4;
        const std::string used = reinterpret_cast<const inotify_event *>(buffer)->name; // ".~PID.N"
        const std::size_t dot = used.rfind('.');
        const std::string next = used.substr(0, dot + 1) + std::to_string(std::stoi(used.substr(dot + 1)) + 1);
        if (!writeRaw(folder + '/' + next, "REG_SZ\nhalb")) // as the earlier process left it
            return 5;
        return key->writeInteger(u"Opfer", 2) && outcome(key->readInteger(u"Opfer")) == Number(2) ? 0 : 1;
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(children.wait(child), 0) << "1: the write failed; 2..5: the setup failed";
}

} // namespace
