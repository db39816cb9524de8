#include "folder_mount.h"

#include <sys/vfs.h>

namespace orthavel {

bool changesAreWatchable(const std::string& folder)
{
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) {
        return false;
    }
    // The file systems whose files other machines write (from linux/magic.h).
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x65735546UL: // FUSE: GVFS's own mounts, sshfs, rclone
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x517BUL:     // SMB
    case 0x6969UL:     // NFS
    case 0x01021997UL: // 9P
    case 0x564C0000UL: // AFS
    case 0x73757245UL: // Coda
        return false;
    default:
        return true;
    }
}

} // namespace orthavel
