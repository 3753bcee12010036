/*
 * Plays short generated tones through the media player and checks its volume, position, state and
 * end signal against the clock. initTestCase encodes a file of one second and one of six, which
 * the tests share, while each test makes a player of its own. Setting a file name also starts
 * playing, so timers and signal spies are set up before that call wherever the start matters.
 * Tests that depend on a sound device skip without one, and one test runs this program again as a
 * child process to check silent playing.
 */
#include "media/mediaplayer.h"
#include "media/sinktick.h"
#include "mediafixtures/mp3fixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sys/stat.h>

using kit::MediaPlayer;

namespace {

// Timings stay loose: several builds share this machine, and the test sound server's null
// sink takes a moment to start consuming a new stream.
constexpr int kWaitMs = 15000;
constexpr const char *kNoSound = "no sound server here; ./test.sh provides one";

// Also works for empty content: zero bytes written equals a size of zero. The file is closed when
// f goes out of scope, so a caller can open it right after.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Watches the sound server sink's private object, known by its class name: whether it is
// there at all, and the ticks of its timers while counting.
struct SinkWatch : QObject
{
    // A copy taken when the watch is made. A later setSinkClass does not change what is watched
    // for.
    QByteArray sinkClass = kit::SinkTickDamper::sinkClass();
    // Set by the first event of any kind that reaches the sink, whether or not ticks are being
    // counted.
    bool seen = false;
    bool counting = false;
    int ticks = 0;

    // A filter on the application object sees the events of all objects in the main thread, so the
    // sink is found without a pointer to it. It sees only events sent after this point, so the
    // watch has to exist before playing starts.
    SinkWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~SinkWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (sinkClass != o->metaObject()->className())
            return false;
        seen = true;
        if (counting && e->type() == QEvent::Timer)
            ++ticks;
        // Never swallows an event: the sink must go on working just as it would unwatched.
        return false;
    }
    QString absent() const
    {
        return QStringLiteral("no %1 here (another audio back end, or a Qt that names its sink otherwise): "
                              "no sink timer to count")
            .arg(QString::fromLatin1(sinkClass));
    }
};

} // namespace

class TstMediaPlayer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_short;  // one second
    QString m_long;   // six seconds

    // Set by worksSilentlyWithoutADevice for the child it starts, and tells the two runs of that
    // test apart.
    bool childRun() const { return qEnvironmentVariableIsSet("KIT_MEDIA_TEST_SILENT"); }


private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        m_short = m_dir.filePath(QStringLiteral("short.mp3"));
        m_long = m_dir.filePath(QStringLiteral("long.mp3"));
        QVERIFY2(kit::test::encodeTone(m_short, 44100, 2, 1.0, {QStringLiteral("-b"), QStringLiteral("128")}, &error), qPrintable(error));
        QVERIFY2(kit::test::encodeTone(m_long, 22050, 1, 6.0, {QStringLiteral("-b"), QStringLiteral("32")}, &error), qPrintable(error));
    }

    void channelGains_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("balance");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::newRow("loudest, centre") << 0 << 0 << 1.0 << 1.0;
        // The volume is in hundredths of a decibel and the gain is 10^(volume/2000): -2000 gives
        // 10^-1 = 0.1, and -600 gives 10^-0.3 = 0.501187.
        QTest::newRow("-20 dB") << -2000 << 0 << 0.1 << 0.1;
        QTest::newRow("-6 dB") << -600 << 0 << 0.501187 << 0.501187;
        QTest::newRow("quietest") << -2500 << 0 << 0.0562341 << 0.0562341;
        QTest::newRow("player's start level") << -800 << 0 << 0.398107 << 0.398107;
        QTest::newRow("full right") << 0 << 5000 << 0.0 << 1.0;
        QTest::newRow("full left") << 0 << -5000 << 1.0 << 0.0;
        // The balance lowers only the side it moves away from, in a straight line down to silence
        // at 5000: 2500 leaves the left at 1 - 2500/5000 = 0.5 and the right untouched.
        QTest::newRow("half right") << 0 << 2500 << 0.5 << 1.0;
        QTest::newRow("a little left") << 0 << -50 << 1.0 << 0.99;
        // Volume and balance multiply: the right side gets 0.1 * (1 - 4000/5000) = 0.02.
        QTest::newRow("both") << -2000 << -4000 << 0.1 << 0.02;
        // Values outside the range are taken as its nearest end, here 0 for the volume and 5000
        // for the balance in the next row.
        QTest::newRow("too loud is loudest") << 700 << 0 << 1.0 << 1.0;
        QTest::newRow("past the right end") << 0 << 9000 << 0.0 << 1.0;
    }
    void channelGains()
    {
        QFETCH(int, volume);
        QFETCH(int, balance);
        QFETCH(double, left);
        QFETCH(double, right);
        const kit::ChannelGains g = kit::channelGains(volume, balance);
        QVERIFY2(std::abs(g.left - left) < 1e-5, qPrintable(QString::number(g.left)));
        QVERIFY2(std::abs(g.right - right) < 1e-5, qPrintable(QString::number(g.right)));
    }

    void volumeAndBalanceReadBack()
    {
        MediaPlayer p;
        QCOMPARE(p.volume(), 0);
        QCOMPARE(p.balance(), 0);
        p.setBalance(-1234);
        QCOMPARE(p.balance(), -1234);
        p.setBalance(5000);
        QCOMPARE(p.balance(), 5000);
        // An odd value in hundredths of a decibel, which would not survive being stored as a
        // rounded gain or in whole decibels.
        p.setVolume(-1251);
        QCOMPARE(p.volume(), -1251);
        // Kept across files.
        QVERIFY(p.setFileName(m_short));
        QCOMPARE(p.volume(), -1251);
        QCOMPARE(p.balance(), 5000);
    }

    // The name as set, failures a caller can test, and no operation without an open file.
    void failsCleanly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing") << QStringLiteral("missing.mp3");
        QTest::newRow("empty file") << QStringLiteral("empty.mp3");
        QTest::newRow("text") << QStringLiteral("text.mp3");
        QTest::newRow("folder") << QStringLiteral("folder.mp3");
        // Opening a FIFO for reading blocks until someone writes to it, so a player that simply
        // opened it would hang here instead of failing.
        QTest::newRow("fifo") << QStringLiteral("fifo.mp3");
    }
    void failsCleanly()
    {
        QFETCH(QString, name);
        // An empty name must stay empty: joined to the folder it would become the folder's own
        // path and test something else.
        const QString full = name.isEmpty() ? name : m_dir.filePath(name);
        // Each row makes just the file it needs, and "missing" makes none. Only the FIFO checks
        // for an earlier one, because mkfifo fails on a name that exists.
        if (name == QLatin1String("empty.mp3"))
            QVERIFY(writeFile(full, {}));
        else if (name == QLatin1String("text.mp3"))
            QVERIFY(writeFile(full, QByteArray("no sound in here\n").repeated(100)));
        else if (name == QLatin1String("folder.mp3"))
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        else if (name == QLatin1String("fifo.mp3") && !QFile::exists(full))
            QCOMPARE(::mkfifo(QFile::encodeName(full).constData(), 0600), 0);

        MediaPlayer p;
        QCOMPARE(p.fileName(), QString());
        // A good file is playing first, so the failed call below also has to close it and clear
        // its state, not merely leave a fresh player as it was.
        QVERIFY(p.setFileName(m_short));
        QVERIFY(p.isPlaying());
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);

        QVERIFY(!p.setFileName(full));
        QCOMPARE(p.fileName(), full);
        QVERIFY(!p.isOpen());
        QVERIFY(!p.isPlaying());
        QCOMPARE(p.duration(), 0.0);
        QCOMPARE(p.position(), 0.0);
        // Without an open file each of these calls answers false, which is how a caller learns
        // that nothing happened.
        QVERIFY(!p.play());
        QVERIFY(!p.pause());
        QVERIFY(!p.stop());
        QVERIFY(!p.setPosition(0.5));
        // The file it replaced is closed: it never reports an end.
        QTest::qWait(1500);
        // The wait was longer than the one-second file, so an end left over from it would have
        // shown by now.
        QCOMPARE(ended.count(), 0);
        // And the player still opens the next good file.
        QVERIFY(p.setFileName(m_short));
        QVERIFY(p.isPlaying());
    }

    void durationIsKnownOnceTheNameIsSet()
    {
        MediaPlayer p;
        QVERIFY(p.setFileName(m_long));
        // 6 s at 22.05 kHz plus the encoder's delay and padding, within a few frames.
        QVERIFY2(p.duration() >= 6.0 && p.duration() < 6.1, qPrintable(QString::number(p.duration())));
        QVERIFY(p.setFileName(m_short));
        QVERIFY2(p.duration() >= 1.0 && p.duration() < 1.1, qPrintable(QString::number(p.duration())));
    }

    void oneSecondPlaysToItsEndOnce()
    {
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QElapsedTimer t;
        t.start();
        QVERIFY(p.setFileName(m_short));
        if (!p.hasAudioDevice())
            QSKIP(kNoSound);
        QVERIFY(p.isPlaying());
        QVERIFY(ended.wait(kWaitMs));
        const qint64 took = t.elapsed();
        // The end is heard no sooner than the file lasts.
        QVERIFY2(took >= p.duration() * 1000 - 50, qPrintable(QString::number(took)));
        QCOMPARE(ended.count(), 1);
        // The first argument of the first signal.
        QCOMPARE(ended.at(0).at(0).toInt(), 0);
        QVERIFY(!p.isPlaying());
        QVERIFY(std::abs(p.position() - p.duration()) < 0.05);
        // Long enough for a second end to show, were one signalled by mistake.
        QTest::qWait(1000);
        QCOMPARE(ended.count(), 1);
    }

    void endIsDeliveredLaterNeverInsideACall()
    {
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QVERIFY(p.setFileName(m_long));
        // The player is playing, so this seek alone brings the end. The count is still 0 on return
        // because the signal waits for the event loop, and a caller is never re-entered from its
        // own call.
        QVERIFY(p.setPosition(p.duration()));
        QCOMPARE(ended.count(), 0);
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(ended.count(), 1);
        QTest::qWait(300);
        QCOMPARE(ended.count(), 1);
        // Played again from the start after the end: a new play-through, a new end.
        QVERIFY(p.play());
        QVERIFY(p.position() < 0.5);
        // Shortly before the end, so that the second play-through does not take six seconds.
        QVERIFY(p.setPosition(p.duration() - 0.2));
        QVERIFY(ended.wait(kWaitMs));
        // The spy counts over the whole test: one end from each play-through.
        QCOMPARE(ended.count(), 2);
    }

    // What is heard can never run ahead of the clock since the start, though the decoder does.
    void positionFollowsWhatIsHeard()
    {
        MediaPlayer p;
        QElapsedTimer t;
        t.start();
        QVERIFY(p.setFileName(m_long));
        if (!p.hasAudioDevice())
            QSKIP(kNoSound);
        QVERIFY(p.position() < 0.05);
        double last = 0;
        while (t.elapsed() < 2500) {
            // Read before the clock is asked. A delay between the two can only raise the limit, so
            // a busy machine does not cause a false failure.
            const double now = p.position();
            QVERIFY2(now <= t.elapsed() / 1000.0 + 0.02, qPrintable(QStringLiteral("%1 at %2 ms").arg(now).arg(t.elapsed())));
            QVERIFY(now >= last);
            last = now;
            QTest::qWait(40);
        }
        // The loop sets only upper limits and would pass with a position stuck at 0, so here it
        // has to move.
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.3, kWaitMs);
    }

    void pauseHoldsThePosition()
    {
        MediaPlayer p;
        QVERIFY(p.setFileName(m_long));
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.3, kWaitMs);
        QVERIFY(p.pause());
        QVERIFY(!p.isPlaying());
        const double held = p.position();
        QTest::qWait(600);
        QCOMPARE(p.position(), held);
        // A second pause is no toggle: it succeeds, and the player stays paused at the same point.
        QVERIFY(p.pause());
        QCOMPARE(p.position(), held);
        QVERIFY(p.play());
        QVERIFY(p.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > held + 0.2, kWaitMs);
    }

    // The sound server's sink keeps a timer of its own that has nothing to do while it is
    // written to; playing, and again after a pause, it wakes the player rarely.
    void sinkTimerRestsWhilePlaying_data()
    {
        QTest::addColumn<bool>("pauseFirst");
        QTest::newRow("started") << false;
        QTest::newRow("resumed") << true;
    }
    void sinkTimerRestsWhilePlaying()
    {
        QFETCH(bool, pauseFirst);
        MediaPlayer p;
        if (!p.hasAudioDevice())
            QSKIP(kNoSound);
        // Made before the file is set, so that it sees the sink's events from the start of
        // playing.
        SinkWatch sink;
        QVERIFY(p.setFileName(m_long));
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.2, kWaitMs);
        // After 0.2 s of sound the sink would have received some event. Without one there is no
        // timer to judge, and a count of zero would prove nothing.
        if (!sink.seen)
            QSKIP(qPrintable(sink.absent()));
        // Shows that the timer is slowed again after a resume and not just at the first start.
        if (pauseFirst) {
            QVERIFY(p.pause());
            QTest::qWait(100);
            QVERIFY(p.play());
        }
        QTest::qWait(200);   // the sink's first tick, then its rest
        sink.counting = true;
        // In two seconds the unslowed timer would tick about 100 times and the resting one about
        // twice, so the limit of 5 leaves room for delays but cannot hide a failure.
        QTest::qWait(2000);
        sink.counting = false;
        // A player that had stopped would show few ticks as well, so the count means something
        // only while it still plays.
        QVERIFY(p.isPlaying());
        // Fifty a second unchecked; once a second at rest.
        QVERIFY2(sink.ticks <= 5, qPrintable(QString::number(sink.ticks)));
    }

    // Where the sink is not the one whose timer is slowed, that timer runs as the sink set
    // it, and the player plays on all the same: its position runs, its end comes once.
    void playsOnWithTheSinkTimerAsItIs()
    {
        MediaPlayer p;
        if (!p.hasAudioDevice())
            QSKIP(kNoSound);
        // Made before the class name is changed below: the watch keeps looking for the real sink
        // while the damper looks for one that does not exist.
        SinkWatch sink;
        const char *damped = kit::SinkTickDamper::sinkClass();
        kit::SinkTickDamper::setSinkClass("NoSuchSink");
        // The class name is shared by the whole process. The guard puts it back on each way out,
        // including the returns hidden in a failed check or a skip.
        const auto restore = qScopeGuard([damped] { kit::SinkTickDamper::setSinkClass(damped); });
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QVERIFY(p.setFileName(m_long));
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.5, kWaitMs);
        if (sink.seen) {
            sink.counting = true;
            // At fifty ticks a second this takes half a second. At one a second, 25 ticks would
            // need 25 s, more than the 15 s allowed, so a slowed timer fails here.
            QTRY_VERIFY_WITH_TIMEOUT(sink.ticks >= 25, kWaitMs);
        }
        QVERIFY(p.setPosition(p.duration() - 0.5));
        QVERIFY(p.isPlaying());
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(p.position(), p.duration());
        QVERIFY(!p.isPlaying());
        // Skipped only at the end, so that the checks on playing have run even where there is no
        // such sink to watch.
        if (!sink.seen)
            QSKIP(qPrintable(QStringLiteral("played through, but %1").arg(sink.absent())));
    }

    void seekMovesThePosition_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("expected");
        QTest::newRow("playing, ahead") << "playing" << 4.0 << 4.0;
        QTest::newRow("playing, back") << "playing" << 0.25 << 0.25;
        QTest::newRow("paused") << "paused" << 3.5 << 3.5;
        QTest::newRow("stopped") << "stopped" << 2.0 << 2.0;
        // The only row where the two times differ: a negative time is taken as the start of the
        // file.
        QTest::newRow("before the start") << "paused" << -3.0 << 0.0;
    }
    void seekMovesThePosition()
    {
        QFETCH(QString, state);
        QFETCH(double, to);
        QFETCH(double, expected);
        MediaPlayer p;
        QVERIFY(p.setFileName(m_long));
        // Past 0.5 s first, so that the row going to 0.25 s is really a step back.
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.5, kWaitMs);
        if (state == QLatin1String("paused"))
            QVERIFY(p.pause());
        else if (state == QLatin1String("stopped"))
            QVERIFY(p.stop());
        QVERIFY(p.setPosition(to));
        // Exact to the sample: a whole number of frames at the file's rate.
        const double frames = p.position() * 22050;
        QVERIFY(std::abs(frames - std::round(frames)) < 1e-6);
        // 0.25 s is 5512.5 frames at 22050 Hz, so the player cannot stand exactly there: frame
        // 5513 is accepted, 5512 is not. The upper margin allows for sound played since the seek.
        QVERIFY2(p.position() >= expected && p.position() < expected + 0.1, qPrintable(QString::number(p.position())));
        // A seek keeps the state: it neither starts a paused or stopped player nor halts a playing
        // one.
        QCOMPARE(p.isPlaying(), state == QLatin1String("playing"));
        if (state != QLatin1String("playing")) {
            QTest::qWait(300);
            // Can be compared exactly because the times in these rows are whole frames: 3.5 s is
            // 77175 and 2 s is 44100.
            QCOMPARE(p.position(), expected);
            QVERIFY(p.play());
        }
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > expected + 0.2, kWaitMs);
        QVERIFY(p.position() < expected + 3.0);
    }

    void seekPastTheEndEndsTheFile()
    {
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QVERIFY(p.setFileName(m_long));
        // Paused first, so that the end cannot come before the position has been read.
        QVERIFY(p.pause());
        QVERIFY(p.setPosition(1e9));
        QCOMPARE(p.position(), p.duration());
        // Not a number cannot be brought into the range as 1e9 was, so it is refused.
        QVERIFY(!p.setPosition(std::nan("")));
        // The end was reached by a seek but not yet signalled, so play delivers it. After a
        // signalled end play starts over instead, as endIsDeliveredLaterNeverInsideACall checks.
        QVERIFY(p.play());
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(ended.count(), 1);
    }

    void stopAndPlayRestart()
    {
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QVERIFY(p.setFileName(m_long));
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.5, kWaitMs);
        QVERIFY(p.stop());
        QVERIFY(!p.isPlaying());
        // Unlike pause, stop goes back to the start, and the wait below shows that the position
        // stays there.
        QCOMPARE(p.position(), 0.0);
        QTest::qWait(300);
        QCOMPARE(p.position(), 0.0);
        QVERIFY(p.play());
        QVERIFY(p.isPlaying());
        QVERIFY(p.position() < 0.1);
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.2, kWaitMs);
        // Stopping is not an end, so neither the stop nor the restart may signal one.
        QCOMPARE(ended.count(), 0);
        QCOMPARE(p.fileName(), m_long);
    }

    void settingANameRestartsFromTheBeginning()
    {
        MediaPlayer p;
        QVERIFY(p.setFileName(m_long));
        QVERIFY(p.setPosition(4.0));
        // The same name set while playing starts the file over. Set while paused it keeps the
        // paused point, which pauseThenPlayContinues in tst_heardplayback.cpp relies on.
        QVERIFY(p.setFileName(m_long));
        QVERIFY(p.isPlaying());
        QVERIFY(p.position() < 0.1);
    }

    void aDamagedFilePlaysOn()
    {
        QFile in(m_long);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // At 32 kbit/s a second takes about 4000 bytes, so these 3000 spoil roughly 0.75 s of
        // sound from about 1.25 s on. The values follow from the index, so the damage is the same
        // in each run.
        for (int i = 5000; i < 8000; ++i)
            bytes[i] = char(i * 37);
        const QString file = m_dir.filePath(QStringLiteral("damaged.mp3"));
        QVERIFY(writeFile(file, bytes));
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QVERIFY(p.setFileName(file));
        // Of the six seconds some may be lost to the damage, but the sound after it has to count
        // too.
        QVERIFY(p.duration() > 4.5);
        QVERIFY(p.setPosition(p.duration() - 1.0));
        QVERIFY(ended.wait(kWaitMs));
        QCOMPARE(ended.count(), 1);
    }

    // With no sound server at all, the clock drives the position and the end, silently.
    // Run in a child process whose sound server address leads nowhere.
    void worksSilentlyWithoutADevice()
    {
        // The parent's part: it starts this program again with only this test, judges the outcome
        // and returns. The code after this block runs in the child alone.
        if (!childRun()) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("KIT_MEDIA_TEST_SILENT"), QStringLiteral("1"));
            env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("no-such-server")));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("worksSilentlyWithoutADevice")});
            // Longer than the two waits of up to 15 s in the child together, so a slow child can
            // still report its own failure.
            QVERIFY(child.waitForFinished(60000));
            const QByteArray out = child.readAll();
            QVERIFY2(child.exitCode() == 0, out.constData());
            // The three are initTestCase, this test and cleanupTestCase. The exit code alone is
            // not enough, since it is also 0 when a test is skipped.
            QVERIFY2(out.contains("Totals: 3 passed, 0 failed"), out.constData());
            return;
        }
        MediaPlayer p;
        QSignalSpy ended(&p, &MediaPlayer::endOfStream);
        QElapsedTimer t;
        t.start();
        QVERIFY(p.setFileName(m_short));
        // Makes sure that the changed server address took effect; with a device the rest would
        // test ordinary playing.
        QVERIFY(!p.hasAudioDevice());
        QVERIFY(p.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(p.position() > 0.2, kWaitMs);
        QVERIFY(p.pause());
        const double held = p.position();
        QTest::qWait(300);
        QCOMPARE(p.position(), held);
        QVERIFY(p.play());
        QVERIFY(ended.wait(kWaitMs));
        // One second of file and 300 ms of pause make 1300 ms, less 50 ms of tolerance. A clock
        // that ran on during the pause would end too early.
        QVERIFY(t.elapsed() >= 1000 + 300 - 50);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(p.position(), p.duration());
        QTest::qWait(300);
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstMediaPlayer)
#include "tst_mediaplayer.moc"
