/*
 * Judges from a file's metadata, without opening it, whether it is write-protected.
 */
#include "filerights.h"

#include <QFileInfo>

namespace kit {

bool isReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

} // namespace kit
