// Reading a file found in a folder: what lies under the name decides, looked at without ever
// blocking, and a limit bounds what is read.
#include "regular_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileError;
using platform::Links;

class RegularFile : public ::testing::Test {
protected:
    RegularFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexomat-file-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
    }
    ~RegularFile() override { std::filesystem::remove_all(folder); }

    std::string path(const char *name) const { return folder + '/' + name; }

    std::string folder;
};

// Each kind of entry, with links followed and refused: the content of a regular file within the
// limit, or the error that names what is there. None of them blocks.
TEST_F(RegularFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    std::ofstream(path("datei")) << "Inhalt";
    std::ofstream(path("gross")) << std::string(11, 'x');
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(path("ordner").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(path("datei").c_str(), path("zurDatei").c_str()), 0);
    ASSERT_EQ(::symlink(path("fifo").c_str(), path("zurFifo").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", path("zuNull").c_str()), 0);

    const struct {
        const char *name;
        Links links;
        std::optional<FileError> error; // nullopt: the content "Inhalt"
    } cases[] = {
        {"datei", Links::Refuse, std::nullopt},
        {"zurDatei", Links::Follow, std::nullopt},
        {"zurDatei", Links::Refuse, FileError::NotRegular},
        {"fehlt", Links::Follow, FileError::Missing},
        {"ordner", Links::Follow, FileError::Folder},
        {"fifo", Links::Follow, FileError::NotRegular},
        {"zurFifo", Links::Follow, FileError::NotRegular},
        {"zuNull", Links::Follow, FileError::NotRegular},
        {"gross", Links::Follow, FileError::TooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.links == Links::Follow ? " following links" : " refusing links"));
        const auto read = platform::readRegularFile(path(c.name), c.links, 10);
        if (!c.error) {
            ASSERT_TRUE(read.ok());
            EXPECT_EQ(read.value(), "Inhalt");
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.failure().error, *c.error);
        }
    }
    const auto exact = platform::readRegularFile(path("gross"), Links::Follow, 11);
    ASSERT_TRUE(exact.ok()) << "a file of just the limit reads";
    EXPECT_EQ(exact.value(), std::string(11, 'x'));
}

// A file that grows beyond the limit after it was opened is refused too, and what was read before
// stays with the caller.
TEST_F(RegularFile, AFileThatGrowsBeyondTheLimitIsRefused)
{
    std::ofstream(path("waechst")) << "klein";
    auto file = platform::openRegularFile(path("waechst"), Links::Refuse, 10);
    ASSERT_TRUE(file.ok());
    std::ofstream(path("waechst"), std::ios::app) << std::string(100, 'g');
    std::string content = "vorher:";
    const auto failure = platform::readToEnd(file.value(), 10, content);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, FileError::TooLarge);
    EXPECT_TRUE(content.starts_with("vorher:"));
}

} // namespace
