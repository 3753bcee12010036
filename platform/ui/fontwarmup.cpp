#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

namespace kit {

// Qt's font database starts with the same call; fontconfig makes the configuration once,
// whichever thread comes first, and the other one then finds it ready.
FontWarmUp::FontWarmUp()
    : m_thread([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace kit
