// Tool cursor files as the tile paint program reads them.
#include "fuzzsupport.h"

#include "core/cursorfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    const auto cursor = quillon::readCursorFile(kit::fuzz::writeScratch(QStringLiteral("fuzz.cur"), data, size));
    if (cursor && cursor->image.isNull())
        abort();
    return 0;
}
