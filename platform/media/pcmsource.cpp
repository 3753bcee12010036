#include "pcmsource.h"

#include "mpegdecoder.h"

#include <cmath>

namespace kit {

ChannelGains channelGains(int hundredthsDb, int balance)
{
    ChannelGains g;
    // Volume is an attenuation in hundredths of a decibel: 0 is full scale, -2000 a tenth.
    const int volume = qBound(-10000, hundredthsDb, 0);
    const float level = float(std::pow(10.0, volume / 2000.0));
    // Balance fades the far channel linearly: at 5000 the left is silent, at 2500 it is at half.
    const int b = qBound(-5000, balance, 5000);
    g.left = level * (b > 0 ? float(5000 - b) / 5000.0f : 1.0f);
    g.right = level * (b < 0 ? float(5000 + b) / 5000.0f : 1.0f);
    return g;
}

void applyGains(qint16 *samples, qint64 frames, ChannelGains gains)
{
    if (gains.left == 1.0f && gains.right == 1.0f)
        return;
    // Rounded half away from zero; gains never exceed 1, so the products stay in range.
    auto scale = [](qint16 s, float g) {
        const float x = float(s) * g;
        return qint16(x < 0 ? x - 0.5f : x + 0.5f);
    };
    for (qint64 i = 0; i < frames; ++i) {
        samples[2 * i] = scale(samples[2 * i], gains.left);
        samples[2 * i + 1] = scale(samples[2 * i + 1], gains.right);
    }
}

PcmSource::PcmSource(MpegDecoder *decoder, QObject *parent)
    : QIODevice(parent), m_decoder(decoder)
{
}

bool PcmSource::finished() const
{
    return m_decoder->atEnd();
}

qint64 PcmSource::bytesAvailable() const
{
    return (m_decoder->atEnd() ? 0 : 1 << 20) + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char *data, qint64 maxlen)
{
    const qint64 frames = maxlen / 4;
    if (frames <= 0)
        return 0;
    auto *samples = reinterpret_cast<qint16 *>(data);
    const qint64 got = m_decoder->read(samples, frames);
    applyGains(samples, got, m_gains);
    m_delivered += got;
    if (m_decoder->atEnd() && !m_dry) {
        m_dry = true;
        Q_EMIT ranDry();
    }
    return got * 4;
}

} // namespace kit
