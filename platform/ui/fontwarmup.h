#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kit {

// Sets up the system's fonts on a second thread while the program connects to the display
// and builds its first window; the first text a window measures would otherwise wait for it
// on the main thread. Make one at the top of main(), before the application object, and
// call applicationReady() once the application object exists. It waits for the thread when
// it goes.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void applicationReady();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ready = false;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace kit
