#include "fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace kit {

FontWarmUp::FontWarmUp()
    : m_thread([this] { run(); })
{
}

FontWarmUp::~FontWarmUp()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void FontWarmUp::applicationReady()
{
    {
        std::lock_guard lock(m_mutex);
        m_ready = true;
    }
    m_wake.notify_one();
}

void FontWarmUp::run()
{
    // Qt's font database starts with the same call; fontconfig makes its configuration
    // once, whichever thread comes first.
    FcInit();
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_ready || m_quit; });
    if (m_quit)
        return;
    lock.unlock();
    // The list of families is the font database's own, guarded by its lock; the window's
    // first text then finds it made.
    QFontDatabase::families();
}

} // namespace kit
