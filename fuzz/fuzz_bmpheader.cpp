// The bitmap headers the tile paint program's picture information window reads.
#include "fuzzsupport.h"

#include "core/bmpinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    const QString path = kit::fuzz::writeScratch(QStringLiteral("fuzz.bmp"), data, size);
    const quillon::BmpInfo fromBytes = quillon::parseBmpHeaders(kit::fuzz::bytes(data, size));
    const quillon::BmpInfo fromFile = quillon::readBmpHeaders(path);
    if (fromBytes.width != fromFile.width || fromBytes.height != fromFile.height
        || fromBytes.bitCount != fromFile.bitCount || fromBytes.fileSize != fromFile.fileSize)
        abort(); // the file and its bytes say the same
    quillon::bmpLabels(path, fromFile);
    return 0;
}
