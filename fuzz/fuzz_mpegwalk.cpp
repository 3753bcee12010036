// The MPEG frame walker on any file.
#include "fuzzsupport.h"

#include "media/mpegstreaminfo.h"

#include <sys/mman.h>
#include <unistd.h>

// Feeds each input to the frame walker through one memory file, emptied first so a shorter input
// leaves no earlier bytes behind, and aborts on impossible results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int fd = memfd_create("fuzz.mp3", 0);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != ssize_t(size))
        abort();
    const kit::MpegStreamInfo info = kit::scanMpegStream(fd, qint64(size), 4096);
    if (info.ok && !info.freeFormat && (info.frames < 0 || info.firstOffset >= qint64(size)))
        abort();
    return 0;
}
