// Opening a file for playback and decoding the start of it.
#include "fuzzsupport.h"

#include "media/mpegdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    const QString path = kit::fuzz::writeScratch(QStringLiteral("fuzz.mp3"), data, size);
    kit::MpegDecoder dec;
    if (!dec.open(path))
        return 0;
    qint16 buf[2 * 1152];
    for (int i = 0; i < 8 && dec.read(buf, 1152) > 0; ++i) {
    }
    if (dec.lengthFrames() > 4 * 1152)
        dec.seek(dec.lengthFrames() / 2);
    (void)dec.read(buf, 1152);
    return 0;
}
