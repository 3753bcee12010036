// The metafile player on any bytes.
#include "fuzzsupport.h"

#include "core/wmf.h"

// Plays the input as a metafile and aborts when a missing picture comes without an error text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    QString error;
    const auto img = kit::WmfPlayer::play(kit::fuzz::bytes(data, size), &error);
    if (!img && error.isEmpty())
        abort();
    return 0;
}
