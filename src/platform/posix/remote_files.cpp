// File systems that other machines change, too.
#include "remote_files.h"

#include <algorithm>
#include <iterator>
#include <linux/magic.h>

namespace platform::posix {

// Looks the type up in a fixed list; one not listed, such as ext4's, counts as local and gives the
// key watch no reason to poll.
bool ChangedFromElsewhere(unsigned long fileSystemType)
{
    constexpr unsigned long kShared[] = {
        NFS_SUPER_MAGIC, SMB_SUPER_MAGIC,  CIFS_SUPER_MAGIC, SMB2_SUPER_MAGIC, AFS_SUPER_MAGIC,
        AFS_FS_MAGIC,    CEPH_SUPER_MAGIC, V9FS_MAGIC,       FUSE_SUPER_MAGIC,
    };
    return std::find(std::begin(kShared), std::end(kShared), fileSystemType) != std::end(kShared);
}

} // namespace platform::posix
