/*
 * Opens Qt's shared session bus connection on a thread; the handle is dropped because Qt keeps the
 * connection.
 */
#include "buswarmup.h"

#include <QDBusConnection>

namespace kit {

BusWarmUp::BusWarmUp()
    : m_thread([] { QDBusConnection::sessionBus(); })
{
}

BusWarmUp::~BusWarmUp()
{
    m_thread.join();
}

} // namespace kit
