// What the listener hears: a private sound server's null sink is recorded through its monitor
// while the player plays tones built here, and the recording is read back as tones.
#include "media/mediaplayer.h"
#include "media/mpegdecoder.h"
#include "mediafixtures/mp3fixtures.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <numbers>

using kit::MediaPlayer;

namespace {

constexpr int kRecordRate = 44100;
// A generous ceiling for what must happen: the machine may be loaded by other builds.
constexpr int kWaitMs = 15000;
// Each second of the segmented fixtures has a tone of its own.
constexpr int kSegments = 6;
double segmentFrequency(int i) { return 300.0 + 120.0 * i; }
constexpr int kMarker = 99;  // label of the end marker
constexpr double kMarkerHz = 1500.0;
constexpr double kMarkerSeconds = 0.3;

struct Run
{
    int label;
    qint64 start;   // frames
    qint64 length;
};

// Splits mono samples into runs of the known tones: each half wave between zero crossings
// that is loud enough is named by its length; short stray runs are dropped.
std::vector<Run> toneRuns(const QVector<qint16> &s, int rate)
{
    auto labelOf = [](double hz) {
        if (std::abs(hz - kMarkerHz) < kMarkerHz * 0.05)
            return kMarker;
        for (int i = 0; i < kSegments; ++i)
            if (std::abs(hz - segmentFrequency(i)) < segmentFrequency(i) * 0.06)
                return i;
        return -1;
    };
    std::vector<Run> runs;
    qsizetype from = 0;
    for (qsizetype i = 1; i <= s.size(); ++i) {
        if (i < s.size() && (s[i] < 0) == (s[from] < 0))
            continue;
        int peak = 0;
        for (qsizetype k = from; k < i; ++k)
            peak = qMax(peak, std::abs(int(s[k])));
        const int label = peak > 1600 ? labelOf(double(rate) / (2.0 * double(i - from))) : -1;
        if (label >= 0) {
            if (!runs.empty() && runs.back().label == label
                && from - (runs.back().start + runs.back().length) < rate / 100)
                runs.back().length = i - runs.back().start;
            else
                runs.push_back({label, from, i - from});
        }
        from = i;
    }
    std::erase_if(runs, [rate](const Run &r) { return r.length < rate / 100; });
    // Neighbours left with the same tone after the strays went are one run.
    std::vector<Run> merged;
    for (const Run &r : runs) {
        if (!merged.empty() && merged.back().label == r.label
            && r.start - (merged.back().start + merged.back().length) < rate / 50)
            merged.back().length = r.start + r.length - merged.back().start;
        else
            merged.push_back(r);
    }
    return merged;
}

std::vector<int> labels(const std::vector<Run> &runs)
{
    std::vector<int> out;
    for (const Run &r : runs)
        out.push_back(r.label);
    return out;
}

double secondsOf(const std::vector<Run> &runs, int label, int rate)
{
    qint64 n = 0;
    for (const Run &r : runs)
        if (r.label == label)
            n += r.length;
    return double(n) / rate;
}

QString describe(const std::vector<Run> &runs, int rate)
{
    QStringList parts;
    for (const Run &r : runs)
        parts << QStringLiteral("%1@%2+%3").arg(r.label).arg(double(r.start) / rate, 0, 'f', 3)
                     .arg(double(r.length) / rate, 0, 'f', 3);
    return parts.join(QLatin1Char(' '));
}

void addTone(QVector<qint16> &out, int rate, double hz, double seconds)
{
    const qint64 n = std::llround(seconds * rate);
    for (qint64 i = 0; i < n; ++i)
        out.push_back(hz > 0 ? qint16(std::lrint(0.5 * 32767 * std::sin(2 * std::numbers::pi * hz * double(i) / rate)))
                             : qint16(0));
}

// The whole file as the decoder gives it, left channel.
QVector<qint16> decodedLeft(const QString &path, long *rate)
{
    kit::MpegDecoder dec;
    QVector<qint16> left;
    if (!dec.open(path))
        return left;
    *rate = dec.sampleRate();
    std::vector<qint16> buf(8192);
    for (;;) {
        const qint64 got = dec.read(buf.data(), 4096);
        if (got <= 0)
            break;
        for (qint64 i = 0; i < got; ++i)
            left.push_back(buf[size_t(2 * i)]);
    }
    return left;
}

// parec on the private server's monitor, read as it comes.
class Recorder
{
public:
    bool start()
    {
        m_proc.setProcessChannelMode(QProcess::SeparateChannels);
        m_proc.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("kit_null.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRecordRate),
                      QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=10")});
        if (!m_proc.waitForStarted(5000))
            return false;
        // Recording runs once the first silence arrives.
        QElapsedTimer t;
        t.start();
        while (collect() < kRecordRate / 20 && t.elapsed() < 5000)
            QTest::qWait(10);
        return framesSoFar() > 0;
    }
    qint64 collect()
    {
        m_data += m_proc.readAllStandardOutput();
        return framesSoFar();
    }
    qint64 framesSoFar() const { return m_data.size() / 4; }
    // The left channel of what has come so far; recording goes on.
    QVector<qint16> soFar()
    {
        collect();
        QVector<qint16> left(framesSoFar());
        const auto *p = reinterpret_cast<const qint16 *>(m_data.constData());
        for (qsizetype i = 0; i < left.size(); ++i)
            left[i] = p[2 * i];
        return left;
    }
    // True once the recording's last tone is `label`, heard for at least `seconds`.
    bool endsWith(int label, double seconds)
    {
        const std::vector<Run> runs = toneRuns(soFar(), kRecordRate);
        return !runs.empty() && runs.back().label == label && runs.back().length >= seconds * kRecordRate;
    }
    QVector<qint16> stop()
    {
        QVector<qint16> left = soFar();
        m_proc.kill();
        m_proc.waitForFinished(5000);
        return left;
    }

private:
    QProcess m_proc;
    QByteArray m_data;
};

} // namespace

class TstHeardPlayback : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_server;
    std::map<int, QString> m_segments;  // by rate: six one-second tones
    std::map<int, QString> m_tails;     // by rate: silence, then the marker at the very end
    std::map<int, double> m_markerSeconds;

    QString fixture(const QString &name, int rate, const QVector<qint16> &pcm)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        const QStringList args{QStringLiteral("-m"), QStringLiteral("m"), QStringLiteral("-b"),
                               QString::number(rate < 16000 ? 32 : 128)};
        if (!kit::test::encodeWav(path, kit::test::wavOf(rate, 1, pcm), rate, args, &error))
            qWarning("%s", qPrintable(error));
        return path;
    }

    // Where the first segment starts in the decoded file, in seconds: the encoder's delay
    // shifts every segment by as much.
    double onsetOf(const QString &path)
    {
        long rate = 0;
        const QVector<qint16> left = decodedLeft(path, &rate);
        for (qsizetype i = 0; i < left.size(); ++i)
            if (std::abs(int(left[i])) > 1000)
                return double(i) / double(rate);
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("needs pulseaudio and parec (scripts/install-deps.sh)");
        // A server of our own, so that no other test's sound is in the recording.
        QProcess sink;
        sink.start(QStringLiteral(KIT_SOURCE_DIR "/scripts/audio-sink.sh"),
                   {QStringLiteral("start"), m_dir.filePath(QStringLiteral("audio"))});
        QVERIFY(sink.waitForFinished(30000));
        QCOMPARE(sink.exitCode(), 0);
        m_server = QString::fromLocal8Bit(sink.readAllStandardOutput()).trimmed();
        QVERIFY(!m_server.isEmpty());
        qputenv("PULSE_SERVER", m_server.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("audio"))));

        for (int rate : {8000, 44100}) {
            QVector<qint16> segs;
            for (int i = 0; i < kSegments; ++i)
                addTone(segs, rate, segmentFrequency(i), 1.0);
            m_segments[rate] = fixture(QStringLiteral("segments%1.mp3").arg(rate), rate, segs);
            // The encoder pads the last frame: the marker is lengthened into that padding, so
            // that it ends within a few samples of the decoded stream.
            const QString tailName = QStringLiteral("tail%1.mp3").arg(rate);
            double marker = kMarkerSeconds;
            for (int attempt = 0; attempt < 2; ++attempt) {
                QVector<qint16> tail;
                addTone(tail, rate, 0, 0.6);
                addTone(tail, rate, kMarkerHz, marker);
                m_tails[rate] = fixture(tailName, rate, tail);
                const double onset = onsetOf(m_tails[rate]);
                kit::MpegDecoder dec;
                QVERIFY(onset >= 0 && dec.open(m_tails[rate]));
                const double padding = double(dec.lengthFrames()) / double(dec.sampleRate()) - onset - marker;
                m_markerSeconds[rate] = marker;
                if (padding < 0.005)
                    break;
                marker += padding - 0.002;
            }
        }
        MediaPlayer probe;
        QVERIFY(probe.setFileName(m_tails[44100]));
        QVERIFY2(probe.hasAudioDevice(), "the private sound server is not reached");
    }

    void cleanupTestCase()
    {
        if (!m_server.isEmpty())
            QProcess::execute(QStringLiteral(KIT_SOURCE_DIR "/scripts/audio-sink.sh"),
                              {QStringLiteral("stop"), m_dir.filePath(QStringLiteral("audio"))});
    }

    void rates_data()
    {
        QTest::addColumn<int>("rate");
        QTest::newRow("8 kHz") << 8000;
        QTest::newRow("44.1 kHz") << 44100;
    }

    // The marker at the very end is heard whole, and the end is signalled once it was heard.
    void tailIsHeardWhole_data() { rates_data(); }
    void tailIsHeardWhole()
    {
        QFETCH(int, rate);
        Recorder rec;
        QVERIFY(rec.start());
        MediaPlayer p;
        qint64 recordedAtEnd = -1;
        connect(&p, &MediaPlayer::endOfStream, this, [&] { recordedAtEnd = rec.collect(); });
        QVERIFY(p.setFileName(m_tails[rate]));
        QTRY_VERIFY_WITH_TIMEOUT(recordedAtEnd >= 0, kWaitMs);
        // What was played last reaches the recording a little later.
        QTRY_VERIFY_WITH_TIMEOUT(rec.collect() >= recordedAtEnd + kRecordRate * 4 / 10, kWaitMs);
        const std::vector<Run> runs = toneRuns(rec.stop(), kRecordRate);
        const QString seen = describe(runs, kRecordRate);
        QCOMPARE(labels(runs), std::vector<int>{kMarker});
        QVERIFY2(std::abs(secondsOf(runs, kMarker, kRecordRate) - m_markerSeconds[rate]) < 0.02, qPrintable(seen));
        // The recording reaches us a little late, so the end may seem slightly early.
        const double endAfterTail =
            double(recordedAtEnd - (runs[0].start + runs[0].length)) / kRecordRate;
        QVERIFY2(endAfterTail > -0.06 && endAfterTail < 0.1,
                 qPrintable(QStringLiteral("end %1 s after the tail: %2").arg(endAfterTail).arg(seen)));
    }

    void seekHearsTheSoughtPosition_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("stopFirst");
        for (int rate : {8000, 44100}) {
            QTest::addRow("%d Hz, while playing", rate) << rate << false;
            QTest::addRow("%d Hz, stop then play", rate) << rate << true;
        }
    }
    void seekHearsTheSoughtPosition()
    {
        QFETCH(int, rate);
        QFETCH(bool, stopFirst);
        const double onset = onsetOf(m_segments[rate]);
        QVERIFY(onset >= 0);
        const double seekTo = 3.5;
        const double seg3Left = onset + 4.0 - seekTo;

        Recorder rec;
        QVERIFY(rec.start());
        MediaPlayer p;
        QElapsedTimer t;
        t.start();
        QVERIFY(p.setFileName(m_segments[rate]));
        // Partway into the second segment.
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > onset + 1.3, kWaitMs);
        double played = 0;
        if (stopFirst) {
            QVERIFY(p.stop());
            played = t.elapsed() / 1000.0;
            QTest::qWait(400);
            QVERIFY(p.setPosition(seekTo));
            QVERIFY(p.play());
        } else {
            QVERIFY(p.setPosition(seekTo));
            played = t.elapsed() / 1000.0;
        }
        QTRY_VERIFY_WITH_TIMEOUT(rec.endsWith(4, 0.3), kWaitMs);
        const std::vector<Run> runs = toneRuns(rec.stop(), kRecordRate);
        const QString seen = describe(runs, kRecordRate);
        QVERIFY2(labels(runs) == (std::vector<int>{0, 1, 3, 4}), qPrintable(seen));
        // Nothing of the old position is heard after the seek.
        QVERIFY2(secondsOf(runs, 0, kRecordRate) + secondsOf(runs, 1, kRecordRate) < played + 0.04,
                 qPrintable(seen));
        QVERIFY2(std::abs(secondsOf(runs, 3, kRecordRate) - seg3Left) < 0.04, qPrintable(seen));
    }

    // Pause, then the play button's steps (the same name again, then play): the tone goes on
    // from the paused point, nothing lost and nothing heard twice.
    void pauseThenPlayContinues_data() { rates_data(); }
    void pauseThenPlayContinues()
    {
        QFETCH(int, rate);
        const double onset = onsetOf(m_segments[rate]);
        QVERIFY(onset >= 0);
        Recorder rec;
        QVERIFY(rec.start());
        MediaPlayer p;
        QVERIFY(p.setFileName(m_segments[rate]));
        // Partway into the second segment.
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > onset + 1.3, kWaitMs);
        QVERIFY(p.pause());
        const double held = p.position();
        QVERIFY(p.pause());
        QTest::qWait(500);
        QVERIFY(!p.isPlaying());
        QCOMPARE(p.position(), held);
        QVERIFY(p.setFileName(m_segments[rate]));
        QVERIFY(!p.isPlaying());
        QVERIFY(p.play());
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > held + 1.0, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(rec.endsWith(2, 0.2), kWaitMs);
        const std::vector<Run> runs = toneRuns(rec.stop(), kRecordRate);
        const QString seen = describe(runs, kRecordRate);
        // The second segment is cut by the pause into two runs that add up to it.
        QVERIFY2(labels(runs) == (std::vector<int>{0, 1, 1, 2}), qPrintable(seen));
        QVERIFY2(runs[2].start - (runs[1].start + runs[1].length) > kRecordRate * 4 / 10, qPrintable(seen));
        QVERIFY2(std::abs(secondsOf(runs, 1, kRecordRate) - 1.0) < 0.04, qPrintable(seen));
    }

    // The heard position runs on smoothly with the clock after a seek: it never stands
    // still for long, never goes back, and reaches the end with what is heard.
    void positionRunsSmoothly_data() { rates_data(); }
    void positionRunsSmoothly()
    {
        QFETCH(int, rate);
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QVERIFY(p.setFileName(m_segments[rate]));
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.2, kWaitMs);
        const double from = p.duration() - 2.0;
        QVERIFY(p.setPosition(from));
        QElapsedTimer t;
        t.start();
        double last = p.position();
        qint64 lastMoveMs = 0;
        qint64 longestStillMs = 0;
        while (ended.isEmpty() && t.elapsed() < 5000) {
            QTest::qWait(10);
            const double now = p.position();
            QVERIFY2(now >= last, qPrintable(QStringLiteral("%1 after %2").arg(now).arg(last)));
            if (now > last) {
                longestStillMs = qMax(longestStillMs, t.elapsed() - lastMoveMs);
                lastMoveMs = t.elapsed();
            }
            if (t.elapsed() > 300 && ended.isEmpty())
                QVERIFY2(std::abs(now - from - t.elapsed() / 1000.0) < 0.15,
                         qPrintable(QStringLiteral("%1 s at %2 ms").arg(now).arg(t.elapsed())));
            last = now;
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY2(longestStillMs < 120, qPrintable(QString::number(longestStillMs)));
        QVERIFY2(std::abs(t.elapsed() / 1000.0 - 2.0) < 0.15, qPrintable(QString::number(t.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TstHeardPlayback)
#include "tst_heardplayback.moc"
