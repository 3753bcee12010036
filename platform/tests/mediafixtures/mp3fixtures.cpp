/*
 * Makes audio test data as bytes in memory and, through the external lame program, as MP3 files on
 * disk. silentMpegFrames stands alone and works out frame lengths and headers itself. encodeTone
 * chains the rest: toneWav computes samples, wavOf puts the 44-byte header before them, and
 * encodeWav saves the result in a temporary folder and runs lame on it. A failed write or run
 * gives false and a text in *error, which must point to a string.
 */
#include "mp3fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace kit::test {

QByteArray silentMpegFrames(int version, int layer, int rateIndex, int bitrateIndex, bool mono,
                            int frames)
{
    // Rows 0 to 2 are version 1, layers 1 to 3; row 3 is layer 1 of the other versions, row 4
    // their layers 2 and 3. Columns are bitrateIndex, values kbit/s.
    static const int bitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    };
    static const int rates[3] = {44100, 48000, 32000};
    const int versionBits = version == 1 ? 3 : version == 2 ? 2 : 0;
    // rateIndex 0 gives 44100, 22050 or 11025 for versions 1, 2 and 25.
    const int rate = rates[rateIndex] / (version == 1 ? 1 : version == 2 ? 2 : 4);
    const int table = version == 1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const int kbps = bitrates[table][bitrateIndex];
    const int spf = layer == 1 ? 384 : (layer == 3 && version != 1) ? 576 : 1152;

    QByteArray out;
    // Padding makes the average frame length match the bitrate exactly.
    const long long slotBytes = layer == 1 ? 4 : 1;
    // Version 1, layer 3, 128 kbit/s at 44100: 144 * 128 * 1000 = 18432000, so a frame takes 417
    // bytes and leaves 42300. The second frame brings carry to 84600, at least 44100, so it is
    // padded to 418 and carry falls to 40500.
    const long long perFrame = (long long)spf / 8 * kbps * 1000;  // bytes * rate
    long long carry = 0;
    for (int i = 0; i < frames; ++i) {
        long long size = perFrame / rate / slotBytes * slotBytes;
        carry += perFrame - size * rate;
        const bool pad = carry >= slotBytes * rate;
        if (pad) {
            carry -= slotBytes * rate;
            size += slotBytes;
        }
        // Eleven sync bits, then the fields. The layer is stored reversed (layer 3 as 1), and bit
        // 16 set means that no CRC follows the header.
        const quint32 header = 0xFFE00000u | quint32(versionBits) << 19 | quint32(4 - layer) << 17
                               | 1u << 16 | quint32(bitrateIndex) << 12 | quint32(rateIndex) << 10
                               | quint32(pad ? 1 : 0) << 9 | quint32(mono ? 3 : 0) << 6;
        QByteArray frame(int(size), '\0');
        qToBigEndian(header, frame.data());
        out += frame;
    }
    return out;
}

namespace {

QByteArray wavHeader(int rate, int channels, quint32 dataBytes)
{
    QByteArray wav(44, '\0');
    char *p = wav.data();
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, p + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, p + at); };
    memcpy(p, "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36.
    put32(4, 36 + dataBytes);
    memcpy(p + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, quint16(channels));
    put32(24, quint32(rate));
    put32(28, quint32(rate * channels * 2));
    put16(32, quint16(channels * 2));
    put16(34, 16);
    memcpy(p + 36, "data", 4);
    put32(40, dataBytes);
    return wav;
}

} // namespace

QByteArray toneWav(int rate, int channels, double seconds, double frequency, double amplitude)
{
    const qint64 frames = qint64(std::llround(seconds * rate));
    QVector<qint16> samples(frames * channels);
    for (qint64 i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double v = amplitude * std::sin(2 * std::numbers::pi * frequency * (c + 1) * double(i) / rate);
            // An amplitude of 1 peaks at 32767; a larger one would not fit in qint16.
            samples[i * channels + c] = qint16(std::lrint(v * 32767));
        }
    }
    return wavOf(rate, channels, samples);
}

QByteArray wavOf(int rate, int channels, const QVector<qint16> &samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wav = wavHeader(rate, channels, dataBytes);
    wav.resize(44 + qsizetype(dataBytes));
    auto *s = reinterpret_cast<qint16 *>(wav.data() + 44);
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], s + i);
    return wav;
}

bool encodeWav(const QString &mp3Path, const QByteArray &wavBytes, int rate,
               const QStringList &lameArgs, QString *error)
{
    // Declared before the process, so it is destroyed after it: a lame still running at a return
    // is killed before its folder is removed.
    QTemporaryDir dir;
    const QString wavPath = dir.filePath(QStringLiteral("tone.wav"));
    QFile wav(wavPath);
    if (!wav.open(QIODevice::WriteOnly) || wav.write(wavBytes) < 0) {
        *error = QStringLiteral("cannot write ") + wavPath;
        return false;
    }
    // Flushes buffered bytes, so that lame reads the whole file.
    wav.close();
    QProcess lame;
    // lame takes the rate in kHz: 44100 is passed as 44.1.
    QStringList args{QStringLiteral("--silent"), QStringLiteral("--resample"),
                     QString::number(rate / 1000.0)};
    args << lameArgs << wavPath << mp3Path;
    lame.start(QStringLiteral("lame"), args);
    // The wait also fails when lame never started, so a missing program ends here, as does a run
    // of over two minutes.
    if (!lame.waitForFinished(120000) || lame.exitStatus() != QProcess::NormalExit
        || lame.exitCode() != 0) {
        *error = QStringLiteral("lame failed (is it installed? scripts/install-deps.sh): ")
                 + lame.errorString() + QString::fromLocal8Bit(lame.readAllStandardError());
        return false;
    }
    return true;
}

bool encodeTone(const QString &mp3Path, int rate, int channels, double seconds,
                const QStringList &lameArgs, QString *error)
{
    return encodeWav(mp3Path, toneWav(rate, channels, seconds), rate, lameArgs, error);
}

} // namespace kit::test
