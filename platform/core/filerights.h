#pragma once

#include <QString>

namespace kit {

// True when a file stands at the path that must not be replaced: it is not writable, or its
// owner's write right is off. A save file replaces by renaming, which would pass over a
// read-only file whenever the folder is writable (always so for root).
bool isReadOnlyFile(const QString &path);

} // namespace kit
