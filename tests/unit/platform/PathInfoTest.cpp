// Looking at paths before the word-list tool writes, and opening what it reads.
#include "PathInfoFixture.h"

#include "system_error.h"

namespace {

using platform::PathKind;

TEST_F(PathInfo, TellsWhatLiesUnderAName)
{
    const struct {
        std::string name;
        PathKind kind;
    } cases[] = {
        {"fehlt", PathKind::Missing},
        {"ordner", PathKind::Folder},
        {"datei", PathKind::Regular},
        {"ordner/../datei", PathKind::Regular},
    };
    for (const auto &c : cases) {
        const auto kind = platform::pathKind(path(c.name));
        // A name with nothing under it is still a successful lookup: "fehlt" must give ok() with
        // the kind Missing, not a failure.
        ASSERT_TRUE(kind.ok()) << c.name;
        EXPECT_EQ(kind.value(), c.kind) << c.name;
    }
}

TEST_F(PathInfo, SameFileByIdentityNotByName)
{
    EXPECT_TRUE(platform::sameFile(path("datei"), path("ordner/../datei")));
    // Both files lie in the same folder and are regular, yet they are two files.
    EXPECT_FALSE(platform::sameFile(path("datei"), path("andere")));
    // Equal names are not enough: with no file under "fehlt" there is nothing to be the same.
    EXPECT_FALSE(platform::sameFile(path("fehlt"), path("fehlt")));
}

TEST_F(PathInfo, MissingFolderRefusesWritingAsNotFound)
{
    // An empty result means that writing is not refused; otherwise it holds the system's error
    // code.
    EXPECT_FALSE(platform::folderRefusesWriting(path("ordner")));
    const std::optional<int> error = platform::folderRefusesWriting(path("fehlt"));
    ASSERT_TRUE(error);
    EXPECT_EQ(platform::systemErrorKind(*error), platform::SystemError::NotFound);
}

TEST_F(PathInfo, OpensAnyFileForReading)
{
    auto file = platform::openForReading(path("datei"));
    ASSERT_TRUE(file.ok());
    std::string content;
    // The result is a failure if there was one, so false means success. "Inhalt" has 6 bytes, well
    // within the limit of 100.
    EXPECT_FALSE(platform::readToEnd(file.value(), 100, content));
    EXPECT_EQ(content, "Inhalt");

    const auto missing = platform::openForReading(path("fehlt"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.failure().error, platform::FileError::Missing);
}

} // namespace
