// File systems whose files other machines change, too: inotify tells only of changes made on this
// machine, so whoever waits for a change there has to look again now and then.
#pragma once

namespace platform::posix {

// Whether a file system of this type (statfs' f_type) may be changed from elsewhere: NFS,
// SMB/CIFS, AFS, Ceph, 9P and FUSE (sshfs and the like).
bool ChangedFromElsewhere(unsigned long fileSystemType);

} // namespace platform::posix
