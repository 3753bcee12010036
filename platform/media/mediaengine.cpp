#include "mediaengine.h"

#include "mpegdecoder.h"
#include "pcmsource.h"
#include "sinktick.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace kit {

namespace {

// The sink is fed in a few large writes a second rather than in many small pulls: the sound
// server then wakes us, and itself, far less often. Asked for this much buffer, the server
// grants about half; a feed every third of what it grants (at most every 150 ms) keeps it
// from running dry on a loaded machine. Volume and balance changes are heard within that
// buffer's length, about half a second: a smaller buffer costs markedly more CPU.
constexpr int kBufferMs = 1000;
constexpr int kMinFeedMs = 20;
constexpr int kMaxFeedMs = 150;
// How often a file whose decoder has run dry looks whether the sink has played it out.
constexpr int kTickMs = 25;
constexpr int kDrainGraceMs = 500;

enum class State { Closed, Stopped, Playing, Paused, Ended };

} // namespace

struct EngineState
{
    EngineState(QObject *context, MediaEngine::Events e) : q(context), events(std::move(e)) {}
    ~EngineState() { closeFile(); }

    void closeFile();
    void setUpOutput();
    void startRun(qint64 frame);
    void haltOutput();
    void fallBackToClock();
    void feed();
    void checkEnd(bool sinkIdle = false);
    void armTick();
    void finish(qint64 endFrame);
    bool allWritten() const { return source && source->finished() && pendingLen == 0; }
    qint64 heardFrames() const;
    qint64 clampFrame(qint64 frame) const { return qBound<qint64>(0, frame, decoder.lengthFrames()); }
    void updateGains() { if (source) source->setGains(channelGains(volume, balance)); }

    void notifyState() const
    {
        if (events.stateChanged)
            events.stateChanged();
    }

    QObject *q;   // the player: context of the timers and queued calls
    MediaEngine::Events events;
    QString name;
    MpegDecoder decoder;
    std::unique_ptr<PcmSource> source;
    std::unique_ptr<QAudioSink> sink;
    QIODevice *sinkInput = nullptr;  // owned by the sink while it runs
    QByteArray feedBuffer;
    qint64 pendingAt = 0;   // decoded bytes in feedBuffer the sink has not taken yet
    qint64 pendingLen = 0;
    qint64 written = 0;     // frames the sink has taken since runStart
    bool drained = false;   // the sink has played all it was given
    bool silent = true;
    State state = State::Closed;
    bool sinkSuspended = false;
    qint64 runStart = 0;   // frame at which the running output began
    qint64 heldFrame = 0;  // the position while not playing
    QElapsedTimer clock;   // since clockBase: drives the position when there is no sound,
    qint64 clockBase = 0;  // and bounds it when there is: nothing is heard ahead of time
    // The sink reports what it has played only now and then, and late: the heard position
    // runs on by the clock from the furthest report (anchor, since the run's start, at
    // anchorNs on clock), and never goes back.
    mutable qint64 anchor = 0;
    mutable qint64 anchorNs = 0;
    mutable qint64 lastHeard = 0;
    qint64 sinkPlayed() const;
    QElapsedTimer drain;   // since the decoder ran dry
    qint64 drainBudgetMs = 0;
    QTimer tick;
    QTimer feeder;
    SinkTickDamper tickDamper;
    int volume = 0;
    int balance = 0;
    quint64 generation = 0;
};

void EngineState::closeFile()
{
    // First, so that an end still queued for this file is dropped even if it were
    // delivered while the old output is taken down.
    ++generation;
    tick.stop();
    haltOutput();
    if (sink) {
        // The sink's own teardown may run the event loop: never inside our caller's call.
        sink->disconnect(q);
        sink.release()->deleteLater();
    }
    source.reset();
    decoder.close();
    state = State::Closed;
    heldFrame = 0;
    runStart = 0;
}

void EngineState::setUpOutput()
{
    silent = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(int(decoder.sampleRate()));
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        const int rate = device.preferredFormat().sampleRate();
        format.setSampleRate(rate);
        if (rate <= 0 || !device.isFormatSupported(format) || !decoder.open(name, rate))
            return;
    }
    source = std::make_unique<PcmSource>(&decoder);
    // Unbuffered: a read-ahead inside the device would hold samples the sink never gets.
    source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QObject::connect(source.get(), &PcmSource::ranDry, q, [this] { armTick(); });
    updateGains();
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    QObject::connect(sink.get(), &QAudioSink::stateChanged, q, [this](QAudio::State s) {
        if (state != State::Playing || !sink)
            return;
        if (s == QAudio::StoppedState && sink->error() != QAudio::NoError)
            fallBackToClock();
        else if (s == QAudio::IdleState)
            checkEnd(true);
    });
    silent = false;
}

void EngineState::startRun(qint64 frame)
{
    frame = clampFrame(frame);
    runStart = frame;
    lastHeard = frame;
    anchor = 0;
    anchorNs = 0;
    written = 0;
    drained = false;
    pendingAt = pendingLen = 0;
    drain.invalidate();
    state = State::Playing;
    sinkSuspended = false;
    if (!silent) {
        if (decoder.tell() != frame || decoder.atEnd())
            decoder.seek(frame);
        source->resetCount();
        feedBuffer.clear();
        sinkInput = sink->start();
        if (!sinkInput || (sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError)) {
            fallBackToClock();
            return;
        }
        tickDamper.arm();
        const qint64 bufferMs = sink->format().durationForBytes(qint32(sink->bufferSize())) / 1000;
        feeder.start(int(qBound(qint64(kMinFeedMs), bufferMs / 3, qint64(kMaxFeedMs))));
        feed();
    }
    clockBase = frame;
    clock.start();
    armTick();
}

// Tops the sink's buffer up with decoded, gain-scaled samples. What the sink does not take
// now is kept for the next feed: every decoded sample reaches it exactly once.
void EngineState::feed()
{
    if (state != State::Playing || silent || sinkSuspended || !sinkInput)
        return;
    qint64 room = sink->bytesFree();
    room -= room % 4;
    while (room > 0) {
        if (pendingLen == 0) {
            if (source->finished())
                break;
            if (feedBuffer.size() < room)
                feedBuffer.resize(room);
            pendingAt = 0;
            pendingLen = qMax<qint64>(0, source->read(feedBuffer.data(), room));
            if (pendingLen == 0)
                break;
        }
        const qint64 took = sinkInput->write(feedBuffer.constData() + pendingAt, qMin(room, pendingLen));
        if (took <= 0)
            break;
        written += took / 4;
        pendingAt += took;
        pendingLen -= took;
        room -= took;
    }
    if (allWritten()) {
        feeder.stop();
        armTick();
    }
}

// Wakes up only when an end can be due: at the clock's end of the file when silent, and
// every few milliseconds once the decoder has given its last frame.
void EngineState::armTick()
{
    if (state != State::Playing) {
        tick.stop();
    } else if (silent) {
        const qint64 left = decoder.lengthFrames() - heardFrames();
        tick.start(int(qBound<qint64>(1, (left * 1000 + decoder.sampleRate() - 1) / decoder.sampleRate(), qint64(1) << 30)));
    } else if (allWritten()) {
        if (!tick.isActive())
            tick.start(kTickMs);
    } else {
        tick.stop();
    }
}

void EngineState::haltOutput()
{
    feeder.stop();
    if (sink && sink->state() != QAudio::StoppedState)
        sink->stop();
    sinkInput = nullptr;
    sinkSuspended = false;
}

// The device went away (or never worked): go on silently from what was heard.
void EngineState::fallBackToClock()
{
    const qint64 at = state == State::Playing ? heardFrames() : heldFrame;
    feeder.stop();
    sinkInput = nullptr;
    if (sink) {
        sink->disconnect(q);
        sink->stop();
        sink.release()->deleteLater();
    }
    silent = true;
    runStart = at;
    clockBase = at;
    clock.start();
    armTick();
}

qint64 EngineState::sinkPlayed() const
{
    return qMin(qint64((long double)sink->processedUSecs() * decoder.sampleRate() / 1e6L), written);
}

qint64 EngineState::heardFrames() const
{
    if (state != State::Playing)
        return heldFrame;
    const long rate = decoder.sampleRate();
    const qint64 nowNs = clock.nsecsElapsed();
    const qint64 byClock = clockBase + qint64((long double)nowNs * rate / 1e9L);
    // The output may be mid-teardown when a timer asks from inside the sink's own event loop.
    if (silent || !sink || !source)
        return clampFrame(byClock);
    const qint64 played = sinkPlayed();
    qint64 estimate = anchor + qint64((long double)(nowNs - anchorNs) * rate / 1e9L);
    if (played > estimate) {
        anchor = estimate = played;
        anchorNs = nowNs;
    }
    // Nothing is heard before it was written, nor ahead of the clock.
    lastHeard = qMax(lastHeard, qMin(runStart + qMin(estimate, written), byClock));
    return clampFrame(lastHeard);
}

void EngineState::checkEnd(bool sinkIdle)
{
    if (state != State::Playing)
        return;
    const long rate = decoder.sampleRate();
    if (silent) {
        if (heardFrames() >= decoder.lengthFrames())
            finish(decoder.lengthFrames());
        else
            armTick();
        return;
    }
    if (!allWritten())
        return;
    const qint64 given = runStart + written;
    const qint64 played = runStart + sinkPlayed();
    if (!drain.isValid()) {
        drain.start();
        drainBudgetMs = (given - played) * 1000 / rate + kDrainGraceMs;
    }
    // A sink that runs idle after the last write, or whose buffer is empty, has played it
    // all. Its idle state from an earlier underrun is no sign: it stays so while it is fed
    // again. A sink that runs fast on a loaded machine is heard no sooner than the clock.
    drained = drained || sinkIdle || played >= given || sink->bytesFree() >= sink->bufferSize();
    if ((drained && heardFrames() >= given) || drain.elapsed() > drainBudgetMs)
        finish(given);
}

void EngineState::finish(qint64 endFrame)
{
    tick.stop();
    haltOutput();
    heldFrame = endFrame;
    state = State::Ended;
    notifyState();
    const int result = decoder.failed() ? 1 : 0;
    const quint64 gen = generation;
    QPointer<QObject> guard(q);
    QMetaObject::invokeMethod(q, [this, guard, gen, result] {
        if (guard && gen == generation && events.endOfStream)
            events.endOfStream(result);
    }, Qt::QueuedConnection);
}

namespace {

// Tells the listeners when a transport call returns, whichever way it went.
struct NotifyOnReturn
{
    const EngineState *state;
    ~NotifyOnReturn() { state->notifyState(); }
};

class Engine final : public MediaEngine
{
public:
    Engine(QObject *context, Events events)
        : d(std::make_unique<EngineState>(context, std::move(events)))
    {
        d->tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&d->tick, &QTimer::timeout, context, [this] { d->checkEnd(); });
        QObject::connect(&d->feeder, &QTimer::timeout, context, [this] { d->feed(); });
    }

    bool setFileName(const QString &path) override;
    QString fileName() const override;
    bool play() override;
    bool pause() override;
    bool stop() override;
    double duration() const override;
    double position() const override;
    bool setPosition(double seconds) override;
    void setVolume(int hundredthsDb) override;
    void setBalance(int balance) override;
    bool isOpen() const override;
    bool isPlaying() const override;
    bool hasAudioDevice() const override;

private:
    std::unique_ptr<EngineState> d;
};

} // namespace

bool Engine::setFileName(const QString &path)
{
    // The play button hands the name again: a paused file then resumes where it stood.
    if (d->state == State::Paused && path == d->name)
        return true;
    d->closeFile();
    d->name = path;
    if (!d->decoder.open(path)) {
        d->notifyState();
        return false;
    }
    d->setUpOutput();
    d->state = State::Stopped;
    d->startRun(0);
    d->notifyState();
    return true;
}

QString Engine::fileName() const
{
    return d->name;
}

bool Engine::play()
{
    const NotifyOnReturn notify{d.get()};
    switch (d->state) {
    case State::Closed:
        return false;
    case State::Playing:
        return true;
    case State::Paused:
        if (d->sinkSuspended && d->sink) {
            d->sink->resume();
            d->tickDamper.arm();
            d->sinkSuspended = false;
            d->state = State::Playing;
            d->clockBase = d->heldFrame;
            d->clock.start();
            d->anchor = d->heldFrame - d->runStart;
            d->anchorNs = 0;
            // Bytes the sink has not taken yet count as well as the decoder's.
            if (!d->allWritten())
                d->feeder.start();
            d->feed();
            d->armTick();
        } else {
            d->startRun(d->heldFrame);
        }
        return true;
    case State::Stopped:
        d->startRun(d->heldFrame);
        return true;
    case State::Ended:
        d->startRun(0);
        return true;
    }
    return false;
}

bool Engine::pause()
{
    const NotifyOnReturn notify{d.get()};
    switch (d->state) {
    case State::Closed:
        return false;
    case State::Playing:
        d->heldFrame = d->heardFrames();
        d->tick.stop();
        d->drain.invalidate();  // the wait for the last samples starts over on resuming
        if (!d->silent) {
            d->feeder.stop();
            d->sink->suspend();
            d->sinkSuspended = true;
        }
        d->state = State::Paused;
        return true;
    default:
        return true;
    }
}

bool Engine::stop()
{
    const NotifyOnReturn notify{d.get()};
    if (d->state == State::Closed)
        return false;
    d->tick.stop();
    d->haltOutput();
    d->heldFrame = 0;
    d->state = State::Stopped;
    return true;
}

double Engine::duration() const
{
    const long rate = d->decoder.sampleRate();
    return rate > 0 ? double(d->decoder.lengthFrames()) / double(rate) : 0.0;
}

double Engine::position() const
{
    const long rate = d->decoder.sampleRate();
    return rate > 0 ? double(d->heardFrames()) / double(rate) : 0.0;
}

bool Engine::setPosition(double seconds)
{
    const NotifyOnReturn notify{d.get()};
    if (d->state == State::Closed || std::isnan(seconds))
        return false;
    const qint64 frame = d->clampFrame(
        std::isinf(seconds) ? (seconds > 0 ? d->decoder.lengthFrames() : 0)
                            : std::llround(qBound(-1e12, seconds, 1e12) * double(d->decoder.sampleRate())));
    switch (d->state) {
    case State::Playing:
        d->haltOutput();
        d->startRun(frame);
        break;
    case State::Paused:
        d->haltOutput();
        d->heldFrame = frame;
        break;
    default:
        d->heldFrame = frame;
        d->state = State::Stopped;
        break;
    }
    return true;
}

void Engine::setVolume(int hundredthsDb)
{
    d->volume = qBound(-10000, hundredthsDb, 0);
    d->updateGains();
}

void Engine::setBalance(int balance)
{
    d->balance = qBound(-5000, balance, 5000);
    d->updateGains();
}

bool Engine::isOpen() const
{
    return d->state != State::Closed;
}

bool Engine::isPlaying() const
{
    return d->state == State::Playing;
}

bool Engine::hasAudioDevice() const
{
    if (d->state != State::Closed)
        return !d->silent;
    return !QMediaDevices::defaultAudioOutput().isNull();
}

MediaEngine *createMediaEngine(QObject *context, MediaEngine::Events events)
{
    return new Engine(context, std::move(events));
}

} // namespace kit
