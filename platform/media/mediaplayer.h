#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace kit {

// The invisible media player: libmpg123 decodes, a Qt audio sink plays. Without an audio
// device it still runs, silently, with the clock driving position and end of stream.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Opens the file and starts it from its beginning. False when it cannot be opened
    // (missing, not a regular file, not MP3); the name is still what fileName() gives.
    // The name of the file that is open and paused leaves it paused where it stands.
    bool setFileName(const QString &path);
    QString fileName() const;

    bool play();
    bool pause();
    bool stop();

    double duration() const;          // seconds; known as soon as the file name is set
    double position() const;          // seconds heard so far
    bool setPosition(double seconds);

    void setVolume(int hundredthsDb); // -2500 quietest .. 0 loudest
    int volume() const;
    void setBalance(int balance);     // -5000 left .. 5000 right
    int balance() const;

    bool isOpen() const;
    bool isPlaying() const;
    bool hasAudioDevice() const;

Q_SIGNALS:
    // Raised once when the open file has played to its end; delivered through the event loop.
    void endOfStream(int result);
    // Playing started or stopped, or the position jumped: a display of the position can rest
    // while nothing plays and wake up on this.
    void stateChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The sample arithmetic, exposed for tests: gain factors for a volume and balance.
struct ChannelGains
{
    float left = 1.0f;
    float right = 1.0f;
};
ChannelGains channelGains(int hundredthsDb, int balance);

} // namespace kit
