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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void disarm();
    bool m_armed = false;
};

} // namespace kit
