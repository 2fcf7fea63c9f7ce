// Paths on Windows: names are compared by the file they name, whatever their case, and a device
// name is no file.
#include "PathInfoFixture.h"

namespace {

TEST_F(PathInfo, DeviceNamesAreNoFilesAndCaseDoesNotMatter)
{
    const auto device = platform::pathKind("NUL");
    ASSERT_TRUE(device.ok());
    EXPECT_EQ(device.value(), platform::PathKind::Other);
    EXPECT_TRUE(platform::sameFile(path("datei"), path("DATEI")));
    EXPECT_FALSE(platform::sameFile(path("datei"), path("ANDERE")));
}

} // namespace
