#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class QObject;

namespace kit {

// What plays behind kit::MediaPlayer: libmpg123 and Qt Multimedia, with the sound server's
// libraries under them. It lives in a module of its own beside the program (or is linked in),
// so that a program starts without loading any of that and loads it at the first file played.
class MediaEngine
{
public:
    struct Events
    {
        std::function<void()> stateChanged;
        std::function<void(int)> endOfStream;   // delivered through the event loop
    };
    virtual ~MediaEngine() = default;

    virtual bool setFileName(const QString &path) = 0;
    virtual QString fileName() const = 0;
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual double duration() const = 0;
    virtual double position() const = 0;
    virtual bool setPosition(double seconds) = 0;
    virtual void setVolume(int hundredthsDb) = 0;
    virtual void setBalance(int balance) = 0;
    virtual bool isOpen() const = 0;
    virtual bool isPlaying() const = 0;
    virtual bool hasAudioDevice() const = 0;
};

// Makes an engine whose timers and queued calls run in context's thread, with context's life.
MediaEngine *createMediaEngine(QObject *context, MediaEngine::Events events);

// What the media module offers (see kit::loadModule).
class MediaModule
{
public:
    virtual ~MediaModule() = default;
    virtual MediaEngine *createEngine(QObject *context, MediaEngine::Events events) = 0;
};

} // namespace kit

#define KIT_MEDIA_MODULE_IID "kit.MediaModule/1"
Q_DECLARE_INTERFACE(kit::MediaModule, KIT_MEDIA_MODULE_IID)
