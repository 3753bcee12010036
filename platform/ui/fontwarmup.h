#pragma once

#include <thread>

namespace kit {

// Reads the system's font configuration on a second thread while the program connects to
// the display and builds its first window. The first text a window measures would
// otherwise wait for it on the main thread. Make one at the top of main(), before the
// application object; it waits for the thread when it goes.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace kit
