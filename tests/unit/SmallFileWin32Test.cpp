// Reading a small file whole on Windows: what is no file (a folder, a device) is never read, the
// size limit holds, and a file read before is not read again while it is unchanged.
#include "small_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using platform::ReadSmallFile;
using platform::SmallFileStatus;

// Each test works on real files in a temporary folder of its own, created before it and removed
// with its contents afterwards. Tests put files there with write and hand the returned path to
// ReadSmallFile. One test walks a table of names and limits, checking status and bytes; the other
// passes the stamp of a first read back in to tell unchanged from rewritten.
class SmallFileWin32 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tick count makes it unlikely that two tests share a folder and that one's TearDown
        // removes the other's files.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = std::filesystem::temp_directory_path() / ("lexomat-smallfile-" + std::to_string(now));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string &name, const std::string &bytes) const
    {
        const std::filesystem::path path = folder / name;
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the path is returned. Binary mode keeps "\n" as one byte, and opening an existing
        // name replaces its content.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder;
};

TEST_F(SmallFileWin32, StatusOfEachKindOfName)
{
    // The explicit length keeps the four NULs, where a plain literal would stop after "RIFF". The
    // limits 12 and 11 below depend on it.
    const std::string cue = write("Starte.wav", std::string("RIFF\0\0\0\0WAVE", 12));
    const struct {
        const char *label;
        std::string path;
        std::uint64_t limit;
        SmallFileStatus status;
    } cases[] = {
        {"a file", cue, 100, SmallFileStatus::Read},
        {"a file just at the limit", cue, 12, SmallFileStatus::Read},
        {"a file one byte over the limit", cue, 11, SmallFileStatus::TooLarge},
        {"no such file", (folder / "Fehlt.wav").string(), 100, SmallFileStatus::Missing},
        {"in no such folder", (folder / "Nie" / "Fehlt.wav").string(), 100, SmallFileStatus::Missing},
        {"a folder", folder.string(), 100, SmallFileStatus::Missing},
        {"a device", "NUL", 100, SmallFileStatus::NotAFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const platform::SmallFile read = ReadSmallFile(c.path, c.limit);
        EXPECT_EQ(read.status, c.status);
        if (c.status == SmallFileStatus::Read)
            EXPECT_EQ(read.bytes, std::string("RIFF\0\0\0\0WAVE", 12));
        else
            EXPECT_TRUE(read.bytes.empty());
    }
}

TEST_F(SmallFileWin32, UnchangedFileIsNotReadAgainAndAChangeIsSeen)
{
    const std::string path = write("Richtig.wav", "erste");
    const platform::SmallFile first = ReadSmallFile(path, 100);
    ASSERT_EQ(first.status, SmallFileStatus::Read);
    ASSERT_FALSE(first.stamp.empty());
    EXPECT_EQ(ReadSmallFile(path, 100, first.stamp).status, SmallFileStatus::Unchanged);

    // 19 bytes replace 5, so the versions differ in size and not just in write time.
    write("Richtig.wav", "die zweite, laenger");
    const platform::SmallFile second = ReadSmallFile(path, 100, first.stamp);
    EXPECT_EQ(second.status, SmallFileStatus::Read);
    EXPECT_EQ(second.bytes, "die zweite, laenger");
}

} // namespace
