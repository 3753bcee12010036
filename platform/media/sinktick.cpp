#include "sinktick.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>

#include <cstring>

namespace kit {

namespace {

// The sink Qt's PulseAudio back end makes, whose tick only pulls from a source device; other
// back ends may do their work on their timers, and are left alone.
const char *sinkClassName = "QPulseAudioSink";
constexpr qint64 kTickMs = 20;
constexpr qint64 kRestMs = 1000;

} // namespace

const char *SinkTickDamper::sinkClass()
{
    return sinkClassName;
}

void SinkTickDamper::setSinkClass(const char *className)
{
    sinkClassName = className;
}

void SinkTickDamper::arm()
{
    if (m_armed || !QCoreApplication::instance())
        return;
    m_armed = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void SinkTickDamper::disarm()
{
    if (!m_armed)
        return;
    m_armed = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool SinkTickDamper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || std::strcmp(watched->metaObject()->className(), sinkClassName) != 0)
        return false;
    disarm();
    const int id = static_cast<QTimerEvent *>(event)->timerId();
    // Not from inside the timer's own delivery: once it has returned.
    QPointer<QObject> sink(watched);
    QMetaObject::invokeMethod(this, [sink, id] {
        QAbstractEventDispatcher *dispatcher = sink ? QAbstractEventDispatcher::instance(sink->thread()) : nullptr;
        if (!dispatcher)
            return;
        for (const QAbstractEventDispatcher::TimerInfo &t : dispatcher->registeredTimers(sink)) {
            if (t.timerId == id && t.interval <= kTickMs) {
                dispatcher->unregisterTimer(id);
                dispatcher->registerTimer(id, kRestMs, t.timerType, sink);
            }
        }
    }, Qt::QueuedConnection);
    return false;
}

} // namespace kit
