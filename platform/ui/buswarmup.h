#pragma once

#include <thread>

namespace kit {

// Connects to the session bus on a second thread while the program builds its first window.
// The desktop's accessibility bridge asks for that connection the first time a widget is
// named, which is before the window is shown; the main thread would otherwise wait there for
// the bus. Make one right after the application object; it waits for the thread when it goes.
class BusWarmUp
{
public:
    BusWarmUp();
    ~BusWarmUp();
    BusWarmUp(const BusWarmUp &) = delete;
    BusWarmUp &operator=(const BusWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace kit
