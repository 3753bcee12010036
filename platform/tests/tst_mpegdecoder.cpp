/*
 * Runs the MP3 decoder, its header parser and stream scanner, and the gain code behind audio
 * playback through table-driven Qt tests. The inputs are encoded tones, synthetic silent frames
 * and deliberately damaged or unsuitable files, all written into one temporary directory. Most
 * decoding tests compare two independent answers: the length counted from the frame headers on
 * opening, and the number of samples that reading to the end really yields. Seeking and gain tests
 * use a plain decode of the same tone as their reference. Two tones encoded before the first test
 * are shared, so the tests may read them but must not overwrite them.
 */
#include "media/mpegdecoder.h"
#include "media/mpegstreaminfo.h"
#include "media/pcmsource.h"
#include "mediafixtures/mp3fixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using kit::MpegDecoder;

namespace {

// Reads interleaved 16-bit stereo until a block comes back short. The decoder counts in frames of
// two samples, so the vector holds twice the frame count, for mono files too. A stream whose
// length is an exact multiple of 4096 frames takes one more read, which returns 0 and adds
// nothing.
QVector<qint16> decodeAll(MpegDecoder &dec)
{
    QVector<qint16> all;
    qint16 buf[2 * 4096];
    for (;;) {
        const qint64 got = dec.read(buf, 4096);
        const qsizetype old = all.size();
        all.resize(old + got * 2);
        std::copy(buf, buf + got * 2, all.begin() + old);
        if (got < 4096)
            break;
    }
    return all;
}

// Comparing the written count with the size catches a short write as well as a failed one. An
// empty array succeeds and leaves an empty file, which the refusal test depends on. The file is
// closed when f goes out of scope, so the caller can open the path straight away.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Largest magnitude in one channel of interleaved stereo: 0 is left, 1 is right. An empty vector
// gives 0. Widening to int before qAbs matters because 32768, the magnitude of -32768, does not
// fit in a qint16.
int peak(const QVector<qint16> &s, int channel)
{
    int m = 0;
    for (int i = channel; i < s.size(); i += 2)
        m = qMax(m, qAbs(int(s[i])));
    return m;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows from the slot of the same name
// ending in _data. Rows of one test reuse the same file names, each overwriting the file of the
// row before, so a test must write its input before opening it.
class TstMpegDecoder : public QObject
{
    Q_OBJECT
private:
    // Removed with its contents when the test object is destroyed, so individual tests do not
    // clean up after themselves.
    QTemporaryDir m_dir;
    QString m_tone;     // 3 s, 44.1 kHz stereo, 128 kbit/s
    QString m_vbr;      // 3 s, 44.1 kHz stereo, VBR

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    // Qt Test calls this once before the other slots, and a failure here keeps them from running.
    // That lets the later tests open m_tone and m_vbr without checking that they exist.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        m_tone = path("tone.mp3");
        m_vbr = path("vbr.mp3");
        QVERIFY2(kit::test::encodeTone(m_tone, 44100, 2, 3.0, {QStringLiteral("-b"), QStringLiteral("128")}, &error), qPrintable(error));
        QVERIFY2(kit::test::encodeTone(m_vbr, 44100, 2, 3.0, {QStringLiteral("-V"), QStringLiteral("2")}, &error), qPrintable(error));
    }

    void readsFrameHeaders_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("channels");
        QTest::newRow("MPEG 1 layer III 128k 44.1k") << 0xFFFB9000u << 1 << 3 << 44100 << 128 << 417 << 1152 << 2;
        QTest::newRow("padded") << 0xFFFB9200u << 1 << 3 << 44100 << 128 << 418 << 1152 << 2;
        QTest::newRow("MPEG 1 layer III 320k 48k mono") << 0xFFFBE4C0u << 1 << 3 << 48000 << 320 << 960 << 1152 << 1;
        QTest::newRow("MPEG 1 layer II 192k 32k") << 0xFFFDA800u << 1 << 2 << 32000 << 192 << 864 << 1152 << 2;
        QTest::newRow("MPEG 1 layer I 448k 44.1k") << 0xFFFFE000u << 1 << 1 << 44100 << 448 << 484 << 384 << 2;
        QTest::newRow("MPEG 2 layer III 64k 22.05k") << 0xFFF38000u << 2 << 3 << 22050 << 64 << 208 << 576 << 2;
        QTest::newRow("MPEG 2 layer I 256k 24k") << 0xFFF7E400u << 2 << 1 << 24000 << 256 << 512 << 384 << 2;
        // Version 2.5 is reported as the integer 25, so code that compares versions numerically
        // must not take it for something above 2 in sequence.
        QTest::newRow("MPEG 2.5 layer III 8k 8k") << 0xFFE31800u << 25 << 3 << 8000 << 8 << 72 << 576 << 2;
        QTest::newRow("MPEG 2.5 layer III 32k 11.025k") << 0xFFE34000u << 25 << 3 << 11025 << 32 << 208 << 576 << 2;
        // A bitrate index of zero is a valid header whose length cannot be computed. The parser
        // accepts it and reports 0 for both bitrate and bytes, so a caller must not advance by
        // bytes without checking for 0.
        QTest::newRow("free format") << 0xFFFB0000u << 1 << 3 << 44100 << 0 << 0 << 1152 << 2;
    }
    void readsFrameHeaders()
    {
        QFETCH(quint32, word);
        kit::MpegFrameHeader h;
        QVERIFY(kit::parseMpegFrameHeader(word, &h));
        QTEST(h.version, "version");
        QTEST(h.layer, "layer");
        QTEST(h.sampleRate, "rate");
        QTEST(h.bitrateKbps, "kbps");
        QTEST(h.bytes, "bytes");
        QTEST(h.samples, "samples");
        QTEST(h.channels, "channels");
    }

    // Each row but the last alters one field of the valid word 0xFFFB9000, so a failure points at
    // the check for that field. In the reserved rate row, for instance, the byte 0x90 becomes
    // 0x9C, which sets both rate bits. The text row is the start of an ID3 tag, which has no sync
    // bits at all.
    void rejectsInvalidHeaders_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::newRow("no sync") << 0xFF7B9000u;
        QTest::newRow("reserved version") << 0xFFEB9000u;
        QTest::newRow("reserved layer") << 0xFFF99000u;
        QTest::newRow("bad bitrate") << 0xFFFBF000u;
        QTest::newRow("reserved rate") << 0xFFFB9C00u;
        QTest::newRow("reserved emphasis") << 0xFFFB9002u;
        QTest::newRow("text") << 0x49443303u;
    }
    void rejectsInvalidHeaders()
    {
        QFETCH(quint32, word);
        kit::MpegFrameHeader h;
        QVERIFY(!kit::parseMpegFrameHeader(word, &h));
    }

    // Every version and layer at several rates: the length counted from the headers is
    // exactly what the decoder then produces.
    void decodesEveryVersionAndLayer_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("rateIndex");
        QTest::addColumn<int>("bitrateIndex");
        QTest::addColumn<bool>("mono");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("samplesPerFrame");
        QTest::newRow("1 I 44.1k") << 1 << 1 << 0 << 4 << false << 44100 << 384;
        QTest::newRow("1 II 48k") << 1 << 2 << 1 << 10 << false << 48000 << 1152;
        QTest::newRow("1 II 32k mono") << 1 << 2 << 2 << 6 << true << 32000 << 1152;
        QTest::newRow("1 III 44.1k") << 1 << 3 << 0 << 9 << false << 44100 << 1152;
        QTest::newRow("1 III 32k mono") << 1 << 3 << 2 << 5 << true << 32000 << 1152;
        QTest::newRow("2 I 22.05k") << 2 << 1 << 0 << 8 << false << 22050 << 384;
        QTest::newRow("2 II 24k") << 2 << 2 << 1 << 8 << false << 24000 << 1152;
        QTest::newRow("2 III 16k") << 2 << 3 << 2 << 8 << false << 16000 << 576;
        QTest::newRow("2 III 22.05k mono") << 2 << 3 << 0 << 6 << true << 22050 << 576;
        QTest::newRow("2.5 III 8k") << 25 << 3 << 2 << 2 << false << 8000 << 576;
        QTest::newRow("2.5 III 11.025k") << 25 << 3 << 0 << 4 << false << 11025 << 576;
        QTest::newRow("2.5 III 12k mono") << 25 << 3 << 1 << 3 << true << 12000 << 576;
    }
    void decodesEveryVersionAndLayer()
    {
        QFETCH(int, version);
        QFETCH(int, layer);
        QFETCH(int, rateIndex);
        QFETCH(int, bitrateIndex);
        QFETCH(bool, mono);
        QFETCH(int, rate);
        QFETCH(int, samplesPerFrame);
        const int frames = 50;
        const QString file = path("silent.mp3");
        QVERIFY(writeFile(file, kit::test::silentMpegFrames(version, layer, rateIndex, bitrateIndex, mono, frames)));
        MpegDecoder dec;
        QVERIFY(dec.open(file));
        QCOMPARE(dec.sampleRate(), long(rate));
        QCOMPARE(dec.streamInfo().first.layer, layer);
        QCOMPARE(dec.lengthFrames(), qint64(frames) * samplesPerFrame);
        const QVector<qint16> all = decodeAll(dec);
        QCOMPARE(qint64(all.size() / 2), dec.lengthFrames());
        // Silent input must decode to exact zeros, so even a deviation of one step fails here.
        QCOMPARE(peak(all, 0), 0);
        QVERIFY(dec.atEnd());
        QVERIFY(!dec.failed());
    }

    // Real encoder output at each version and several rates, mono and stereo, CBR and VBR.
    void decodesEncodedFiles_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("MPEG 1 44.1k stereo 128k") << 44100 << 2 << QStringList{"-b", "128"};
        QTest::newRow("MPEG 1 48k stereo VBR") << 48000 << 2 << QStringList{"-V", "4"};
        QTest::newRow("MPEG 1 32k mono") << 32000 << 1 << QStringList{"-b", "64"};
        QTest::newRow("MPEG 2 22.05k stereo") << 22050 << 2 << QStringList{"-b", "64"};
        QTest::newRow("MPEG 2 16k mono VBR") << 16000 << 1 << QStringList{"-V", "6"};
        QTest::newRow("MPEG 2 24k stereo") << 24000 << 2 << QStringList{"-b", "96"};
        QTest::newRow("MPEG 2.5 8k mono") << 8000 << 1 << QStringList{"-b", "16"};
        QTest::newRow("MPEG 2.5 11.025k stereo") << 11025 << 2 << QStringList{"-b", "32"};
        QTest::newRow("MPEG 2.5 12k stereo") << 12000 << 2 << QStringList{"-b", "32"};
    }
    void decodesEncodedFiles()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QStringList, args);
        const QString file = path("encoded.mp3");
        QString error;
        QVERIFY2(kit::test::encodeTone(file, rate, channels, 1.0, args, &error), qPrintable(error));
        MpegDecoder dec;
        QVERIFY(dec.open(file));
        QCOMPARE(dec.sampleRate(), long(rate));
        QCOMPARE(dec.streamInfo().first.channels, channels);
        // The encoder adds its delay and padding; the length covers the whole tone.
        const double seconds = double(dec.lengthFrames()) / rate;
        // The upper bound allows 3 * 1152 samples of delay and padding, which is about 0.08 s at
        // 44100 Hz but 0.43 s at 8000 Hz. A count that included far too many frames, or missed
        // part of the tone, falls outside it.
        QVERIFY2(seconds >= 1.0 && seconds < 1.0 + 3 * 1152.0 / rate, qPrintable(QString::number(seconds)));
        const QVector<qint16> all = decodeAll(dec);
        QCOMPARE(qint64(all.size() / 2), dec.lengthFrames());
        QVERIFY(!dec.failed());
        QVERIFY(peak(all, 0) > 8000);
        QVERIFY(peak(all, 1) > 8000);
        // Mono is delivered as stereo with the same sample on both sides, while streamInfo still
        // reports one channel. Code that sizes buffers must go by the two output channels, not by
        // the stream's count.
        if (channels == 1) {
            for (int i = 0; i < all.size(); i += 2)
                QCOMPARE(all[i], all[i + 1]);
        }
    }

    // A stream with CRC protection has as many audio frames as one without: the encoder's
    // info frame is found and not counted.
    void countsFramesOfCrcProtectedFiles_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("MPEG 1 stereo") << 44100 << 2;
        QTest::newRow("MPEG 1 mono") << 44100 << 1;
        QTest::newRow("MPEG 2 stereo") << 22050 << 2;
        QTest::newRow("MPEG 2 mono") << 16000 << 1;
    }
    void countsFramesOfCrcProtectedFiles()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        // Encodes the tone and returns its frame count, or -1 if encoding, opening or scanning
        // fails or any byte had to be skipped. It reports through the return value because the
        // QVERIFY macros return without a value and cannot be used in a lambda that yields a
        // qint64.
        auto framesOf = [&](const char *name, const QStringList &args) -> qint64 {
            const QString file = path(name);
            QString error;
            if (!kit::test::encodeTone(file, rate, channels, 1.0, args, &error)) {
                qWarning("%s", qPrintable(error));
                return -1;
            }
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return -1;
            const kit::MpegStreamInfo info = kit::scanMpegStream(f.handle(), f.size());
            return info.ok && info.skippedBytes == 0 ? info.frames : -1;
        };
        const qint64 plain = framesOf("plain.mp3", {"-b", "64"});
        const qint64 protectedFrames = framesOf("crc.mp3", {"-b", "64", "-p"});
        // Checked before the comparison, since two failed runs would both give -1 and compare
        // equal.
        QVERIFY(plain > 0);
        QCOMPARE(protectedFrames, plain);

        MpegDecoder dec;
        QVERIFY(dec.open(path("crc.mp3")));
        // Confirms that the encoder really wrote protected frames; without this the equal counts
        // above would prove nothing about CRC handling.
        QVERIFY(dec.streamInfo().first.crc);
        QCOMPARE(qint64(decodeAll(dec).size() / 2), dec.lengthFrames());
    }

    // A seek lands on the very sample asked for: what follows equals a straight decode.
    void seeksExactly_data()
    {
        QTest::addColumn<bool>("vbr");
        QTest::addColumn<qint64>("frame");
        // The same positions are tried on both files. With a constant bitrate a byte offset can
        // nearly be calculated from the time, while variable frame sizes need the real frame
        // positions.
        for (bool vbr : {false, true}) {
            const char *kind = vbr ? "VBR " : "CBR ";
            QTest::addRow("%sstart", kind) << vbr << qint64(0);
            QTest::addRow("%sframe boundary", kind) << vbr << qint64(1152 * 40);
            QTest::addRow("%sinside a frame", kind) << vbr << qint64(1152 * 70 + 333);
            // The test has read 3000 + 4096 = 7096 frames before it seeks, so 4410 lies behind the
            // current position.
            QTest::addRow("%sbackwards after reading on", kind) << vbr << qint64(4410);
            QTest::addRow("%snear the end", kind) << vbr << qint64(44100 * 3 - 100);
        }
    }
    void seeksExactly()
    {
        QFETCH(bool, vbr);
        QFETCH(qint64, frame);
        MpegDecoder ref;
        QVERIFY(ref.open(vbr ? m_vbr : m_tone));
        const QVector<qint16> all = decodeAll(ref);

        MpegDecoder dec;
        QVERIFY(dec.open(vbr ? m_vbr : m_tone));
        qint16 scratch[2 * 4096];
        // An odd-sized read first leaves the decoder partway through an MPEG frame, so samples
        // left over from before the seek would show up in the comparison.
        dec.read(scratch, 3000);
        QVERIFY(dec.read(scratch, 4096) == 4096);
        QVERIFY(dec.seek(frame));
        QCOMPARE(dec.tell(), frame);
        qint16 buf[2 * 2048];
        const qint64 got = dec.read(buf, 2048);
        // Near the end fewer than 2048 frames may remain, and the read must then return exactly
        // the remainder.
        QCOMPARE(got, qMin<qint64>(2048, all.size() / 2 - frame));
        int differing = 0;
        // Frame numbers are doubled to index the interleaved reference. Counting the differences
        // rather than stopping at the first shows in the failure message whether one sample or the
        // whole block is wrong.
        for (qint64 i = 0; i < got * 2; ++i)
            differing += buf[i] != all[int(frame * 2 + i)];
        QCOMPARE(differing, 0);
    }

    // A target past the end is accepted and clamped rather than refused. Seeking back must clear
    // the end state, otherwise a finished track could not be played again.
    void seekBeyondTheEndStopsAtTheEnd()
    {
        MpegDecoder dec;
        QVERIFY(dec.open(m_tone));
        QVERIFY(dec.seek(dec.lengthFrames() + 100000));
        qint16 buf[64];
        QCOMPARE(dec.read(buf, 32), qint64(0));
        QVERIFY(dec.atEnd());
        QVERIFY(dec.seek(0));
        QVERIFY(!dec.atEnd());
        QCOMPARE(dec.read(buf, 32), qint64(32));
    }

    // Damage in the middle is stepped over: the stream plays on to its end.
    void skipsADamagedStretch_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("length");
        QTest::newRow("one frame's worth") << 20000 << 400;
        QTest::newRow("several kilobytes") << 15000 << 6000;
        // A negative length selects zero bytes instead of random ones; its magnitude is the number
        // of bytes overwritten, here 2000.
        QTest::newRow("zeros") << 30000 << -2000;
    }
    void skipsADamagedStretch()
    {
        QFETCH(int, at);
        QFETCH(int, length);
        QFile in(m_tone);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        const int n = qAbs(length);
        // The fixed seed makes the damage identical on every run. Unlike the junk in the search
        // test, these bytes may include 0xFF and so may contain something resembling a sync
        // pattern.
        QRandomGenerator rng(7);
        for (int i = 0; i < n; ++i)
            bytes[at + i] = length < 0 ? '\0' : char(rng.bounded(256));
        const QString file = path("damaged.mp3");
        QVERIFY(writeFile(file, bytes));

        MpegDecoder good;
        QVERIFY(good.open(m_tone));
        MpegDecoder dec;
        QVERIFY(dec.open(file));
        QVERIFY(dec.streamInfo().skippedBytes > 0);
        QVERIFY(dec.lengthFrames() < good.lengthFrames());
        // Not more than the damaged bytes' worth of frames (plus the two they touch) is lost.
        const qint64 lostFrames = (n / 417 + 3) * 1152;
        QVERIFY(dec.lengthFrames() >= good.lengthFrames() - lostFrames);
        const QVector<qint16> all = decodeAll(dec);
        QVERIFY(!dec.failed());
        // The decoder may drop a frame or two more than the count around the damage.
        QVERIFY2(qAbs(all.size() / 2 - dec.lengthFrames()) <= 4 * 1152,
                 qPrintable(QStringLiteral("%1 decoded, %2 counted").arg(all.size() / 2).arg(dec.lengthFrames())));
        // The tail after the damage is there.
        QVERIFY(peak(all.mid(all.size() - 44100), 0) > 8000);
    }

    // A long stretch of damage is searched only so far; the length of the rest is guessed
    // from the frames before it. Within the budget the count stays exact.
    void boundsTheSearchThroughDamage()
    {
        QFile in(m_tone);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray tone = in.readAll();
        // The file is tone, 512 KiB of junk, then the tone again, so the scanner has to cross the
        // junk to find the second half.
        QByteArray bytes = tone;
        QRandomGenerator rng(11);
        QByteArray junk(512 * 1024, '\0');
        for (char &c : junk)
            c = char(rng.bounded(0xFF)); // no sync byte, so nothing in it looks like a frame
        bytes += junk;
        bytes += tone;
        const QString file = path("long-damage.mp3");
        QVERIFY(writeFile(file, bytes));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QFile t(m_tone);
        QVERIFY(t.open(QIODevice::ReadOnly));
        // The count for a single tone is the yardstick for both scans below.
        const kit::MpegStreamInfo one = kit::scanMpegStream(t.handle(), t.size());

        const kit::MpegStreamInfo exact = kit::scanMpegStream(f.handle(), f.size());
        QVERIFY(!exact.estimated);
        QVERIFY(exact.skippedBytes >= junk.size());
        // One frame may be lost where the junk meets the audio, so twice the single count less one
        // is still exact enough.
        QVERIFY(exact.frames >= 2 * one.frames - 1);

        // The third argument limits how many bytes are searched for the next frame. With 64 KiB
        // the scan gives up inside the junk, sets estimated and still reports ok. It reuses the
        // descriptor of the first scan, so the result must not depend on where that scan left the
        // file position.
        const kit::MpegStreamInfo guessed = kit::scanMpegStream(f.handle(), f.size(), 64 * 1024);
        QVERIFY(guessed.ok);
        QVERIFY(guessed.estimated);
        QVERIFY(guessed.skippedBytes <= 64 * 1024 + 1);
        // Everything after the tone is taken as audio of the tone's bitrate.
        const qint64 frameBytes = tone.size() / one.frames;
        const qint64 expected = bytes.size() / frameBytes;
        QVERIFY2(qAbs(guessed.frames - expected) <= expected / 100 + 2,
                 qPrintable(QStringLiteral("%1 guessed, %2 expected").arg(guessed.frames).arg(expected)));
    }

    void playsATruncatedFileUpToTheCut()
    {
        QFile in(m_tone);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // 30211 bytes hold a little over 72 frames of 417 or 418 bytes. The partial last frame
        // must be left out of both the count and the output, and the bound of 60 frames below
        // leaves room for the info frame and the decoder's start.
        const QByteArray bytes = in.readAll().left(30000 + 211);  // ends inside a frame
        const QString file = path("cut.mp3");
        QVERIFY(writeFile(file, bytes));
        MpegDecoder dec;
        QVERIFY(dec.open(file));
        const QVector<qint16> all = decodeAll(dec);
        QCOMPARE(qint64(all.size() / 2), dec.lengthFrames());
        QVERIFY(dec.lengthFrames() > 1152 * 60);
        QVERIFY(!dec.failed());
    }

    void skipsATagInFront()
    {
        // The tag size is stored with seven bits per byte, so 0x10 in the second lowest byte means
        // 16 * 128 = 2048. It excludes the ten header bytes, which puts the first frame at offset
        // 2058. The explicit length is needed because the literal contains zero bytes.
        QByteArray tag("ID3\x03\x00\x00\x00\x00\x10\x00", 10);  // 2048 bytes of tag body
        tag += QByteArray(2048, 'x');
        const QString file = path("tagged.mp3");
        QVERIFY(writeFile(file, tag + kit::test::silentMpegFrames(1, 3, 0, 9, false, 20)));
        MpegDecoder dec;
        QVERIFY(dec.open(file));
        QCOMPARE(dec.streamInfo().firstOffset, qint64(tag.size()));
        QCOMPARE(dec.lengthFrames(), qint64(20 * 1152));
    }

    void refusesWhatIsNotAnMp3File_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        const int notMpeg = int(MpegDecoder::Error::NotMpeg);
        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator rng(3);
        for (char &c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("empty") << "empty.mp3" << QByteArray() << int(MpegDecoder::Error::Empty);
        QTest::newRow("text") << "notes.mp3" << QByteArray("Artist - Song\r\nnot music\r\n").repeated(200) << notMpeg;
        QTest::newRow("noise") << "noise.mp3" << noise << notMpeg;
        // A valid header with no frame behind it is not enough to recognise a stream.
        QTest::newRow("a lone header") << "one.mp3" << QByteArray("\xFF\xFB\x90\x00", 4) << notMpeg;
        QTest::newRow("only a tag") << "tag.mp3" << QByteArray("ID3\x03\x00\x00\x00\x00\x00\x10", 10) + QByteArray(16, 'x') << notMpeg;
        QTest::newRow("a wave file") << "tone.mp3" << kit::test::toneWav(44100, 2, 0.5) << notMpeg;
    }
    void refusesWhatIsNotAnMp3File()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        // The prefix keeps these files apart from the shared ones: the wave row is named tone.mp3
        // and would otherwise overwrite m_tone for the tests that follow.
        const QString file = m_dir.filePath(QStringLiteral("bad-") + name);
        QVERIFY(writeFile(file, content));
        MpegDecoder dec;
        QVERIFY(!dec.open(file));
        QCOMPARE(int(dec.error()), error);
        QVERIFY(!dec.isOpen());
        qint16 buf[8];
        // Reading after a failed open must return 0 rather than touch a stream that was not set
        // up.
        QCOMPARE(dec.read(buf, 4), qint64(0));
    }

    // Nothing but a regular file is opened, and asking never blocks.
    void opensOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("error");
        QTest::newRow("no name") << QString() << int(MpegDecoder::Error::NoName);
        QTest::newRow("missing") << QStringLiteral("missing.mp3") << int(MpegDecoder::Error::Missing);
        QTest::newRow("folder") << QStringLiteral(".") << int(MpegDecoder::Error::NotRegularFile);
        // Opening a FIFO for reading normally waits for a writer, and none exists here, so the
        // decoder has to find out the file type without blocking.
        QTest::newRow("fifo") << QStringLiteral("fifo.mp3") << int(MpegDecoder::Error::NotRegularFile);
        QTest::newRow("device") << QStringLiteral("/dev/zero") << int(MpegDecoder::Error::NotRegularFile);
    }
    void opensOnlyRegularFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, error);
        if (file == QLatin1String("fifo.mp3"))
            QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(file)).constData(), 0600), 0);
        // The empty name and the absolute device path go through unchanged; joined to the
        // directory, the empty name would test the folder case instead.
        const QString full = file.isEmpty() || file.startsWith(QLatin1Char('/')) ? file : m_dir.filePath(file);
        MpegDecoder dec;
        QElapsedTimer t;
        t.start();
        QVERIFY(!dec.open(full));
        QVERIFY(t.elapsed() < 5000);
        QCOMPARE(int(dec.error()), error);
    }

    // Volume and balance reach the samples the sink is given.
    void applyGainsScalesEachChannel_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<QVector<qint16>>("in");
        QTest::addColumn<QVector<qint16>>("out");
        QTest::newRow("unity") << 1.0f << 1.0f << QVector<qint16>{-32768, 32767, 5, -5} << QVector<qint16>{-32768, 32767, 5, -5};
        // Halves round away from zero: 3 * 0.5 = 1.5 becomes 2, -1.5 becomes -2, and 32767 * 0.5 =
        // 16383.5 becomes 16384.
        QTest::newRow("half, rounded away from zero") << 0.5f << 0.5f << QVector<qint16>{3, -3, 32767, -32768} << QVector<qint16>{2, -2, 16384, -16384};
        QTest::newRow("left silent") << 0.0f << 1.0f << QVector<qint16>{1000, 1000, -32768, -32768} << QVector<qint16>{0, 1000, 0, -32768};
        QTest::newRow("right a tenth") << 1.0f << 0.1f << QVector<qint16>{1000, 1000, 32767, 32767} << QVector<qint16>{1000, 100, 32767, 3277};
    }
    void applyGainsScalesEachChannel()
    {
        QFETCH(float, left);
        QFETCH(float, right);
        QFETCH(QVector<qint16>, in);
        QFETCH(QVector<qint16>, out);
        // The gains are applied in place and the length is passed in stereo frames, hence the size
        // divided by two.
        kit::applyGains(in.data(), in.size() / 2, kit::ChannelGains{left, right});
        QCOMPARE(in, out);
    }

    void sourceAppliesTheGains_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("balance");
        QTest::newRow("full") << 0 << 0;
        QTest::newRow("quieter") << -1200 << 0;
        QTest::newRow("quietest, left only") << -2500 << -5000;
        QTest::newRow("right, left at a fifth") << -300 << 4000;
    }
    void sourceAppliesTheGains()
    {
        QFETCH(int, volume);
        QFETCH(int, balance);
        MpegDecoder ref;
        QVERIFY(ref.open(m_tone));
        const QVector<qint16> plain = decodeAll(ref);

        MpegDecoder dec;
        QVERIFY(dec.open(m_tone));
        // The source works on dec through a pointer, so dec is declared first and is destroyed
        // after it.
        kit::PcmSource source(&dec);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const kit::ChannelGains g = kit::channelGains(volume, balance);
        source.setGains(g);
        // A stereo frame takes four bytes, so this asks for one second of audio, and
        // framesDelivered must count 44100 frames rather than bytes or samples.
        const QByteArray out = source.read(4 * 44100);
        QCOMPARE(out.size(), 4 * 44100);
        QCOMPARE(source.framesDelivered(), qint64(44100));
        const auto *s = reinterpret_cast<const qint16 *>(out.constData());
        for (int i = 0; i < 2 * 44100; ++i) {
            // Odd indexes are the right channel. The product is computed in double, and the small
            // allowance beyond half a step covers the limited precision of the gain arithmetic.
            const double gain = i % 2 ? g.right : g.left;
            // Within the rounding of the last bit.
            if (std::abs(s[i] - plain[i] * gain) > 0.5 + 1e-3)
                QFAIL(qPrintable(QStringLiteral("sample %1: %2, expected %3 * %4").arg(i).arg(s[i]).arg(plain[i]).arg(gain)));
        }
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TstMpegDecoder)
#include "tst_mpegdecoder.moc"
