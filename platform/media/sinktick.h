#pragma once

#include <QObject>

namespace kit {

// Qt's PulseAudio sink keeps a 20 ms timer of its own running while it plays. Written to, as
// the player feeds it, the sink has nothing to do on that timer, yet its fifty wake-ups a
// second cost the player more than decoding does. After the sink starts or resumes, its first
// tick shows which timer it is, and the timer is set to run once a second instead.
class SinkTickDamper : public QObject
{
public:
    using QObject::QObject;
    // Looks out for the next tick of a sink that is written to.
    void arm();

    // The class name of the sink whose tick is slowed. Tests name another one to see the
    // player work with the timer as the sink left it, as it would under another back end.
    static const char *sinkClass();
    static void setSinkClass(const char *className);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void disarm();
    bool m_armed = false;
};

} // namespace kit
