#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kit::test {

// A stream of silent MPEG audio frames built bit by bit: a header and an all-zero body,
// which every layer decodes to silence. version 1, 2 or 25; rateIndex 0..2; bitrateIndex 1..14.
QByteArray silentMpegFrames(int version, int layer, int rateIndex, int bitrateIndex, bool mono,
                            int frames);

// A 16-bit PCM WAV of a sine tone (left at frequency, right at twice it when stereo).
QByteArray toneWav(int rate, int channels, double seconds, double frequency = 440.0,
                   double amplitude = 0.5);

// A 16-bit PCM WAV of interleaved samples.
QByteArray wavOf(int rate, int channels, const QVector<qint16> &samples);

// Encodes a WAV with the `lame` encoder into mp3Path at the given rate. lameArgs choose
// bitrate or VBR.
bool encodeWav(const QString &mp3Path, const QByteArray &wav, int rate,
               const QStringList &lameArgs, QString *error);

// Encodes a tone with the `lame` encoder into mp3Path. lameArgs choose bitrate or VBR.
bool encodeTone(const QString &mp3Path, int rate, int channels, double seconds,
                const QStringList &lameArgs, QString *error);

} // namespace kit::test
