#pragma once

#include "mediaplayer.h"

#include <QIODevice>

namespace kit {

class MpegDecoder;

// Scales interleaved stereo 16-bit samples in place by the two channel gains.
void applyGains(qint16 *samples, qint64 frames, ChannelGains gains);

// What the audio sink pulls: decoded frames with volume and balance applied. Counts the
// frames it has handed out, so the player can tell how far playback can have got.
class PcmSource : public QIODevice
{
    Q_OBJECT
public:
    explicit PcmSource(MpegDecoder *decoder, QObject *parent = nullptr);

    void setGains(ChannelGains gains) { m_gains = gains; }
    qint64 framesDelivered() const { return m_delivered; }
    void resetCount()
    {
        m_delivered = 0;
        m_dry = false;
    }
    bool finished() const;

    bool isSequential() const override { return true; }

Q_SIGNALS:
    // The decoder has given its last frame (the sink still holds some to play).
    void ranDry();

public:
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    MpegDecoder *m_decoder;
    ChannelGains m_gains;
    qint64 m_delivered = 0;
    bool m_dry = false;
};

} // namespace kit
