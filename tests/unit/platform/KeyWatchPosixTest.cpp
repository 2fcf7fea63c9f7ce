// The key watch on POSIX: what in the key's folder wakes it and what does not, the file systems
// where it polls as well, and the poll where inotify cannot be had.
#include "KeyWatchWaiting.h"
#include "StoreFixturePosix.h"
#include "posix/remote_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using keywatchtest::Waiting;
using platform::KeyWatch;
using storetest::posix::keyFolderOf;
using storetest::posix::writeRaw;

// Files of other machines are looked at again and again; local ones are left to inotify.
TEST(RemoteFiles, FileSystemsChangedFromElsewhere)
{
    const struct {
        const char *what;
        unsigned long type;
        bool elsewhere;
    } cases[] = {
        {"NFS", NFS_SUPER_MAGIC, true},           {"SMB", SMB_SUPER_MAGIC, true},
        {"CIFS", CIFS_SUPER_MAGIC, true},         {"SMB2", SMB2_SUPER_MAGIC, true},
        {"AFS", AFS_SUPER_MAGIC, true},           {"kAFS", AFS_FS_MAGIC, true},
        {"Ceph", CEPH_SUPER_MAGIC, true},         {"9P", V9FS_MAGIC, true},
        {"FUSE", FUSE_SUPER_MAGIC, true},         {"ext4", EXT4_SUPER_MAGIC, false},
        {"tmpfs", TMPFS_MAGIC, false},            {"Btrfs", BTRFS_SUPER_MAGIC, false},
        {"XFS", XFS_SUPER_MAGIC, false},          {"overlay", OVERLAYFS_SUPER_MAGIC, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::posix::ChangedFromElsewhere(c.type), c.elsewhere) << c.what;
}

class KeyWatchPosix : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(root.store().openKey(u"Lexomat", true), nullptr); }

    storetest::StoreRoot root;
    const std::string key = keyFolderOf(root, u"Lexomat");
};

// A value written in place wakes the wait once it is closed; the store's temporary files, a
// subkey's folder and a value deleted do not.
TEST_F(KeyWatchPosix, WhatInTheKeysFolderWakes)
{
    ASSERT_TRUE(writeRaw(key + "/Alt", "REG_SZ\n1"));
    KeyWatch watch(root.store(), u"Lexomat", KeyWatch::Polling::Never);
    Waiting waiting(watch);
    ASSERT_TRUE(waiting.blocks());
    ASSERT_TRUE(writeRaw(key + "/.~4711.0", "REG_SZ\n1"));
    ASSERT_EQ(::mkdir((key + "/Unterschluessel").c_str(), 0700), 0);
    ASSERT_EQ(::unlink((key + "/Alt").c_str()), 0);
    EXPECT_TRUE(waiting.blocks());

    ASSERT_TRUE(writeRaw(key + "/ProgramClose", "REG_SZ\n1"));
    EXPECT_TRUE(waiting.endsWithTrue());
}

// Where no inotify instance can be had (here: no file descriptor left) the watch polls, and
// stop() still ends its wait.
TEST_F(KeyWatchPosix, WithoutInotifyItPolls)
{
    storetest::posix::Children children;
    const pid_t child = children.spawn([this] {
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = rlim_t(lowestFree);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return 10;
        KeyWatch watch(root.store(), u"Lexomat");
        if (!watch.polls())
            return 11;
        if (!watch.wait())
            return 12; // a poll with nothing changed
        watch.stop();
        return watch.wait() ? 13 : 0;
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(children.wait(child), 0);
}

} // namespace
