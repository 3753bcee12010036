// Playback cost and open time of the media player, and the CPU of the kit's Mp3 program
// playing and idle, measured against the `mpg123` command-line player (when installed) on the
// same file and the same sound server. Needs PULSE_SERVER (or starts the test
// sink itself with scripts/audio-sink.sh). Not run by ctest.
#include "media/mediaplayer.h"
#include "media/mpegdecoder.h"
#include "mediafixtures/mp3fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

// Times repeated opens of a long MP3 in this process, then compares the CPU seconds of playback
// with those of mpg123. For that, main starts this same executable again with --play, so that
// playToEnd runs in a process whose cost runChild can read on its own. The Mp3 program is driven
// by xdotool clicks and keeps running, so cpuOf samples it before and after a span instead.
// Players and children find the sound server through the environment, which has to be set before
// the first of them starts. Outside child mode, exit status 0 means the checked goals were met, 1
// that one was missed, 2 that the set-up or a playback failed.
extern char **environ;

namespace {

// The figures count only when ok is true: a child that could not be started leaves them at zero,
// one that failed or was killed leaves the cost of a partial run.
struct Run
{
    bool ok = false;
    double cpu = 0;   // user + system seconds
    double user = 0;
    double wall = 0;
};

Run runChild(const QStringList &argv)
{
    // Owns the bytes that args points into, so it has to live until the spawn call has returned.
    std::vector<QByteArray> store;
    std::vector<char *> args;
    for (const QString &a : argv)
        store.push_back(QFile::encodeName(a));
    for (QByteArray &a : store)
        args.push_back(a.data());
    args.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    Run r;
    // Searches PATH, so a bare "mpg123" works. Passing environ hands on the PULSE_SERVER that main
    // may have set with qputenv.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return r;
    int status = 0;
    struct rusage ru {};
    // wait4 rather than getrusage(RUSAGE_CHILDREN), which would add up all children waited for so
    // far instead of giving this one's cost.
    if (wait4(pid, &status, 0, &ru) != pid)
        return r;
    r.wall = t.nsecsElapsed() / 1e9;
    r.user = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6;
    r.cpu = r.user + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// Child mode: play one file to its end with the media player, then quit.
int playToEnd(const QString &file)
{
    kit::MediaPlayer player;
    // Connected before the file is set, because setting it already starts playback. The signal
    // comes through the event loop, so it cannot arrive before exec() runs.
    QObject::connect(&player, &kit::MediaPlayer::endOfStream, qApp, &QCoreApplication::quit);
    // Without a device the player would run silently to the end and give a CPU figure that leaves
    // out the sound output. Returning 1 makes the parent's Run not ok.
    if (!player.setFileName(file) || !player.hasAudioDevice()) {
        std::fprintf(stderr, "cannot play %s with sound\n", qPrintable(file));
        return 1;
    }
    // By channelGains this is a factor of 10^(-800/2000), about 0.4. At such a gain applyGains
    // scales the samples, while at full volume it returns at once.
    player.setVolume(-800);
    return QCoreApplication::exec();
}

// CPU seconds a process has used since it started, or -1 when its stat entry cannot be read or is
// too short. Only the difference of two calls measures a span.
double cpuOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The program name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last ')'. Index 0 is then the state, the third field of the line,
    // and indexes 11 and 12 are fields 14 and 15, user and system time in clock ticks. At 100
    // ticks a second, 200 + 50 ticks give 2.5 s.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Blocks until the command ends, for 30 s at most. The exit status is not looked at: a failure
// shows to the caller only as missing output.
QString xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Polls until the sound server lists a playback stream, whichever program it belongs to. Gives up
// after 300 tries, at least 15 s of pauses.
bool streamPlays()
{
    for (int i = 0; i < 300; ++i) {
        QProcess p;
        p.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        p.waitForFinished(5000);
        if (!p.readAllStandardOutput().trimmed().isEmpty())
            return true;
        QThread::msleep(50);
    }
    return false;
}

// The kit's Mp3 program with `file` as its only playlist entry: its CPU seconds over
// `seconds`, either idle (window open) or playing the entry, which is started as a user
// would: the "PL" box, the entry, Play. -1 when it cannot be run here.
double mp3ProcessCpu(const QString &programDir, const QString &file, bool play, double seconds)
{
    QFile list(programDir + QStringLiteral("/load1.lst"));
    if (!list.open(QIODevice::WriteOnly))
        return -1;
    list.write(QFile::encodeName(file) + "\r\n");
    list.close();
    QFile::remove(programDir + QStringLiteral("/load2.lst"));
    QProcess mp3;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the benchmark itself, such as offscreen, must not reach the program:
    // xdotool needs a real window on the display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    mp3.setProcessEnvironment(env);
    mp3.setWorkingDirectory(programDir);
    mp3.start(programDir + QStringLiteral("/Mp3"), {});
    if (!mp3.waitForStarted(10000))
        return -1;
    // Asks politely first and kills after 5 s. Every return after this point runs it, so no
    // program is left to disturb the next measurement.
    auto quit = [&] {
        mp3.terminate();
        if (!mp3.waitForFinished(5000))
            mp3.kill();
        mp3.waitForFinished(5000);
    };
    const QString id = xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"), QStringLiteral("^Mp3 Player$")}).split(QLatin1Char('\n')).value(0);
    const QString geo = xdotool({QStringLiteral("getwindowgeometry"), id});
    // From "Position: 100,200 (screen: 0)" this keeps "100,200" and splits it in two. Any other
    // output fails the size check below.
    const QStringList at = geo.section(QStringLiteral("Position: "), 1).section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','));
    if (id.isEmpty() || at.size() != 2) {
        quit();
        return -1;
    }
    QThread::msleep(500);
    if (play) {
        // The player's "PL" box, the first playlist entry, Play (twips / 15 from the window).
        const int x = at[0].toInt(), y = at[1].toInt();
        // Each entry is an x and y offset and a pause in milliseconds for the window to react.
        // With the window at 100,200 the first click lands on 348,286. The last needs no pause,
        // since streamPlays waits for its effect.
        for (auto [dx, dy, wait] : {std::tuple{248, 86, 800}, std::tuple{92, 134, 300}, std::tuple{44, 104, 0}}) {
            xdotool({QStringLiteral("mousemove"), QString::number(x + dx), QString::number(y + dy),
                     QStringLiteral("click"), QStringLiteral("1")});
            QThread::msleep(wait);
        }
        xdotool({QStringLiteral("mousemove"), QStringLiteral("1500"), QStringLiteral("990")});
        if (!streamPlays()) {
            quit();
            return -1;
        }
    } else {
        // Lets start-up work settle, so that it falls before the first sample.
        QThread::sleep(3);
    }
    const double before = cpuOf(mp3.processId());
    QThread::usleep(qint64(seconds * 1e6));
    const double after = cpuOf(mp3.processId());
    quit();
    return before < 0 || after < 0 ? -1 : after - before;
}

// Returns the server address the script prints, or an empty string when it printed none.
QString startSink(const QString &dir)
{
    QProcess p;
    p.start(QStringLiteral(KIT_SOURCE_DIR "/scripts/audio-sink.sh"), {QStringLiteral("start"), dir});
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    // Child mode leaves before any set-up: it uses the sound server inherited from the parent and
    // must not start one.
    if (args.size() == 3 && args[1] == QLatin1String("--play"))
        return playToEnd(args[2]);

    QTemporaryDir dir;
    QTemporaryDir audioDir;  // the sound server's runtime files, removed after it has stopped
    QString ownSink;
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        // Stays empty when the caller supplied a server, and stopSink then leaves that server
        // alone.
        ownSink = audioDir.path();
        const QString server = startSink(ownSink);
        if (server.isEmpty()) {
            std::fprintf(stderr, "no sound server could be started\n");
            return 2;
        }
        qputenv("PULSE_SERVER", server.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", ownSink.toLocal8Bit());
    }
    // No destructor stops the server, so every return from here on has to call this first.
    auto stopSink = [&] {
        if (ownSink.isEmpty())
            return;
        QProcess::execute(QStringLiteral(KIT_SOURCE_DIR "/scripts/audio-sink.sh"), {QStringLiteral("stop"), ownSink});
        // The server removes its runtime files as it exits.
        for (int i = 0; i < 50 && QFile::exists(ownSink + QStringLiteral("/pulse/pid")); ++i)
            QThread::msleep(100);
    };

    // 60 s, 128 kbit/s, stereo.
    QString error;
    const QString minute = dir.filePath(QStringLiteral("minute.mp3"));
    const QString raw = dir.filePath(QStringLiteral("raw.mp3"));
    // The second file is made to be joined with itself. scanMpegStream looks for an info frame
    // only at the start of a stream, so tags inside the later copies would be counted as audio.
    if (!kit::test::encodeTone(minute, 44100, 2, 60.0, {QStringLiteral("-b"), QStringLiteral("128")}, &error)
        || !kit::test::encodeTone(raw, 44100, 2, 60.0, {QStringLiteral("-b"), QStringLiteral("128"), QStringLiteral("-t")}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        stopSink();
        return 2;
    }
    // About 10 MB: the untagged minute eleven times over, one long stream.
    const QString big = dir.filePath(QStringLiteral("big.mp3"));
    {
        QFile in(raw);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QFile out(big);
        out.open(QIODevice::WriteOnly);
        for (int i = 0; i < 11; ++i)
            out.write(bytes);
    }

    // Open: the name set until the duration is known (which also starts playback).
    std::vector<double> opens;
    double duration = 0;
    {
        kit::MediaPlayer player;
        player.setFileName(minute);  // the first connection to the sound server, not counted
        for (int i = 0; i < 25; ++i) {
            QElapsedTimer t;
            t.start();
            // The file is playing, not paused, from the second pass on, so setting the same name
            // opens it afresh each time.
            player.setFileName(big);
            duration = player.duration();
            // Taken before processEvents, so queued event work is not part of the open time.
            opens.push_back(t.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
        player.stop();
    }
    std::sort(opens.begin(), opens.end());
    // Index 12 of the 25 sorted values, the true middle.
    const double openMedian = opens[opens.size() / 2];
    const double openMax = opens.back();
    std::printf("open of a %.1f MB file (%.0f s) to duration known: median %.2f ms, worst %.2f ms (goal < 20 ms)\n",
                QFileInfo(big).size() / 1e6, duration, openMedian, openMax);

    const bool haveMpg123 = !QStandardPaths::findExecutable(QStringLiteral("mpg123")).isEmpty();
    if (!haveMpg123) {
        std::printf("mpg123 is not installed: no playback comparison\n");
        stopSink();
        return openMedian < 20.0 ? 0 : 1;
    }

    // The whole program, as its user runs it: it needs a display and xdotool to press Play.
    const QString programDir = QStringLiteral(KIT_BUILD_KIT "/Mp3");
    // Remains 0 when the program is not measured, and the final check then passes on this point.
    double programRatio = 0;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
        && QFile::exists(programDir + QStringLiteral("/Mp3"))) {
        std::vector<double> mp3Cpu, mpgCpu, idleCpu;
        for (int i = 0; i < 2; ++i) {
            // Idle use is sampled for 20 s and scaled to a minute. A failure becomes -3 and is
            // still caught by the test for negative values.
            const double idle = mp3ProcessCpu(programDir, minute, false, 20.0) * 3.0;
            const double played = mp3ProcessCpu(programDir, minute, true, 60.0);
            const Run theirs = runChild({QStringLiteral("mpg123"), QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("pulse"), minute});
            if (played < 0 || idle < 0 || !theirs.ok) {
                std::printf("the Mp3 program could not be run here\n");
                // Rounds already finished stay in the vectors and are still reported.
                break;
            }
            std::printf("  Mp3 program playing 60 s: %.3f s CPU; mpg123 %.3f s; Mp3 idle %.3f s CPU per minute\n",
                        played, theirs.cpu, idle);
            mp3Cpu.push_back(played);
            mpgCpu.push_back(theirs.cpu);
            idleCpu.push_back(idle);
        }
        if (!mp3Cpu.empty()) {
            double a = 0, b = 0, c = 0;
            for (size_t i = 0; i < mp3Cpu.size(); ++i) {
                a += mp3Cpu[i];
                b += mpgCpu[i];
                c += idleCpu[i];
            }
            // Ratio of the totals, not the mean of the ratios: 1.2 + 1.4 against 1.0 + 1.0 gives
            // 1.3.
            programRatio = a / b;
            std::printf("Mp3 program: %.2fx mpg123 playing (goal <= 1.5); idle %.3f s CPU per minute (goal <= 0.16)\n",
                        programRatio, c / double(mp3Cpu.size()));
        }
    } else {
        std::printf("no display or xdotool: the Mp3 program is not measured\n");
    }

    // Alternating runs, so both players meet the same load on this shared machine.
    constexpr int kRounds = 3;
    std::printf("playing %s (60 s, 128 kbit/s stereo) at real speed, %d times each...\n", qPrintable(minute), kRounds);
    std::vector<double> oursCpu;
    std::vector<double> theirsCpu;
    for (int i = 0; i < kRounds; ++i) {
        // A fresh process each round keeps the encoding and the timed opens above out of the
        // playback cost.
        const Run ours = runChild({QCoreApplication::applicationFilePath(), QStringLiteral("--play"), minute});
        const Run theirs = runChild({QStringLiteral("mpg123"), QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("pulse"), minute});
        if (!ours.ok || !theirs.ok) {
            std::fprintf(stderr, "a playback failed (media player %d, mpg123 %d)\n", ours.ok, theirs.ok);
            stopSink();
            return 2;
        }
        std::printf("  media player %.3f s CPU (%.3f user) over %.1f s; mpg123 %.3f s CPU (%.3f user) over %.1f s\n",
                    ours.cpu, ours.user, ours.wall, theirs.cpu, theirs.user, theirs.wall);
        oursCpu.push_back(ours.cpu);
        theirsCpu.push_back(theirs.cpu);
    }
    stopSink();
    std::sort(oursCpu.begin(), oursCpu.end());
    std::sort(theirsCpu.begin(), theirsCpu.end());
    // Index 1 of three sorted values. Each side is sorted by itself, so the two medians may come
    // from different rounds.
    const double ratio = oursCpu[kRounds / 2] / theirsCpu[kRounds / 2];
    std::printf("median CPU: media player %.3f s, mpg123 %.3f s: ratio %.2f (goal <= 1.5)\n",
                oursCpu[kRounds / 2], theirsCpu[kRounds / 2], ratio);
    std::fflush(stdout);
    // The idle figure and the worst open time are printed but do not affect the verdict.
    const bool good = ratio <= 1.5 && openMedian < 20.0 && programRatio <= 1.5;
    std::printf("%s\n", good ? "PASS" : "FAIL");
    return good ? 0 : 1;
}
