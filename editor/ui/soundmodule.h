#pragma once

#include <QtPlugin>

class QObject;
class QUrl;

namespace tarrow {

// The footstep player lives in a module of its own beside the program, so that Qt Multimedia
// (and the sound server's libraries) are loaded only when a test walk needs them.
class SoundModule
{
public:
    virtual ~SoundModule() = default;
    // A new sound effect object owned by parent.
    virtual QObject *createEffect(QObject *parent) = 0;
    // Cuts off what the effect is playing and starts source on it, without waiting.
    virtual void play(QObject *effect, const QUrl &source) = 0;
};

} // namespace tarrow

#define TARROW_SOUND_MODULE_IID "kit.Tarrow.SoundModule/1"
Q_DECLARE_INTERFACE(tarrow::SoundModule, TARROW_SOUND_MODULE_IID)
