// User playlists (".lis") as the player opens them.
#include "fuzzsupport.h"

#include "core/userlists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    const auto entries = mp3::loadUserList(kit::fuzz::writeScratch(QStringLiteral("fuzz.lis"), data, size));
    if (!entries)
        abort(); // a readable regular file always gives its entries
    return 0;
}
