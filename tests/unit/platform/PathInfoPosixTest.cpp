// Paths on POSIX: links that lead nowhere, and FIFOs.
#include "PathInfoFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PathKind;

TEST_F(PathInfo, TellsDanglingLinksAndFifosApart)
{
    // Nothing creates "fehlt", and symlink() does not check its target, so this link is made but
    // leads nowhere.
    ASSERT_EQ(::symlink(path("fehlt").c_str(), path("insLeere").c_str()), 0);
    ASSERT_EQ(::symlink(path("datei").c_str(), path("zurDatei").c_str()), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // lookup that opened it that way would hang.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const struct {
        const char *name;
        PathKind kind;
    } cases[] = {
        {"insLeere", PathKind::DanglingLink},
        {"zurDatei", PathKind::Regular},
        {"fifo", PathKind::Other},
    };
    for (const auto &c : cases) {
        const auto kind = platform::pathKind(path(c.name));
        ASSERT_TRUE(kind.ok()) << c.name;
        EXPECT_EQ(kind.value(), c.kind) << c.name;
    }
    // The link is followed: both names reach "datei".
    EXPECT_TRUE(platform::sameFile(path("datei"), path("zurDatei")));
}

} // namespace
