#pragma once

#include <string>

namespace orthavel {

// Whether the kernel tells this process of changes made to `folder` by others: true on a
// local disk; false on a network or FUSE mount (SMB, NFS, GVFS...), where a change made on
// another machine reaches no watcher and the folder must be looked at again instead.
bool changesAreWatchable(const std::string& folder);

} // namespace orthavel
