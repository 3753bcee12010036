// The player's automatic playlists, read as at start.
#include "fuzzsupport.h"

#include "core/autolists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    QString error;
    const QStringList entries = mp3::listLoad(kit::fuzz::writeScratch(QStringLiteral("load1.lst"), data, size), &error);
    if (entries.isEmpty())
        abort(); // the list reader always adds at least one line
    return 0;
}
