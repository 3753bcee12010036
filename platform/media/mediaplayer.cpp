/*
 * Forwards transport calls to a MediaEngine that is created on demand from a loaded module, and
 * turns the engine's callbacks into this object's signals. Volume and balance are kept here as
 * well, so they can be set and read before an engine exists. Without an engine, transport calls
 * emit stateChanged and return false, while duration and position read as zero.
 */
#include "mediaplayer.h"

#include "mediaengine.h"

#include "core/moduleloader.h"

namespace kit {

struct MediaPlayer::Impl
{
    std::unique_ptr<MediaEngine> engine;
    // Set before the load is attempted, so a failed load is not repeated: later calls get null at
    // once.
    bool tried = false;
    QString name;   // the last name set, when no engine could be made for it
    int volume = 0;
    int balance = 0;
};

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent), d(std::make_unique<Impl>())
{
}

// Defaulted here because unique_ptr needs the complete Impl to delete it. The engine goes with d,
// while the QObject base it uses as context still exists.
MediaPlayer::~MediaPlayer() = default;

// Until a file is set there is nothing to play: the engine, and the libraries it needs, are
// loaded then, not when the program starts.
MediaEngine *MediaPlayer::engine() const
{
    if (!d->engine && !d->tried) {
        d->tried = true;
        if (auto *module = loadModule<MediaModule>(QStringLiteral("kitmedia"), "nothing can be played")) {
            auto *self = const_cast<MediaPlayer *>(this);
            MediaEngine::Events events;
            events.stateChanged = [self] { Q_EMIT self->stateChanged(); };
            events.endOfStream = [self](int result) { Q_EMIT self->endOfStream(result); };
            d->engine.reset(module->createEngine(self, std::move(events)));
            // Hands over levels set before the engine existed; its own start at 0.
            d->engine->setVolume(d->volume);
            d->engine->setBalance(d->balance);
        }
    }
    return d->engine.get();
}

bool MediaPlayer::setFileName(const QString &path)
{
    d->name = path;
    if (MediaEngine *e = engine())
        return e->setFileName(path);
    Q_EMIT stateChanged();
    return false;
}

QString MediaPlayer::fileName() const
{
    return d->engine ? d->engine->fileName() : d->name;
}

bool MediaPlayer::play()
{
    if (d->engine)
        return d->engine->play();
    Q_EMIT stateChanged();
    return false;
}

bool MediaPlayer::pause()
{
    if (d->engine)
        return d->engine->pause();
    Q_EMIT stateChanged();
    return false;
}

bool MediaPlayer::stop()
{
    if (d->engine)
        return d->engine->stop();
    Q_EMIT stateChanged();
    return false;
}

double MediaPlayer::duration() const
{
    return d->engine ? d->engine->duration() : 0.0;
}

double MediaPlayer::position() const
{
    return d->engine ? d->engine->position() : 0.0;
}

bool MediaPlayer::setPosition(double seconds)
{
    if (d->engine)
        return d->engine->setPosition(seconds);
    Q_EMIT stateChanged();
    return false;
}

void MediaPlayer::setVolume(int hundredthsDb)
{
    // Out-of-range values are clamped, not refused: 300 is stored as 0, -12000 as -10000.
    d->volume = qBound(-10000, hundredthsDb, 0);
    if (d->engine)
        d->engine->setVolume(d->volume);
}

int MediaPlayer::volume() const
{
    return d->volume;
}

void MediaPlayer::setBalance(int balance)
{
    d->balance = qBound(-5000, balance, 5000);
    if (d->engine)
        d->engine->setBalance(d->balance);
}

int MediaPlayer::balance() const
{
    return d->balance;
}

bool MediaPlayer::isOpen() const
{
    return d->engine && d->engine->isOpen();
}

bool MediaPlayer::isPlaying() const
{
    return d->engine && d->engine->isPlaying();
}

bool MediaPlayer::hasAudioDevice() const
{
    // Goes through engine(), so this query can load the module before a file is set.
    const MediaEngine *e = engine();
    return e && e->hasAudioDevice();
}

} // namespace kit
