// Playback cost and open time of the media player, measured against the `mpg123` command-line
// player on the same file and the same sound server. Needs PULSE_SERVER (or starts the test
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
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    bool ok = false;
    double cpu = 0;   // user + system seconds
    double user = 0;
    double wall = 0;
};

Run runChild(const QStringList &argv)
{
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
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return r;
    int status = 0;
    struct rusage ru {};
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
    QObject::connect(&player, &kit::MediaPlayer::endOfStream, qApp, &QCoreApplication::quit);
    if (!player.setFileName(file) || !player.hasAudioDevice()) {
        std::fprintf(stderr, "cannot play %s with sound\n", qPrintable(file));
        return 1;
    }
    player.setVolume(-800);
    return QCoreApplication::exec();
}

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
    if (args.size() == 3 && args[1] == QLatin1String("--play"))
        return playToEnd(args[2]);

    QTemporaryDir dir;
    QTemporaryDir audioDir;  // the sound server's runtime files, removed after it has stopped
    QString ownSink;
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        ownSink = audioDir.path();
        const QString server = startSink(ownSink);
        if (server.isEmpty()) {
            std::fprintf(stderr, "no sound server could be started\n");
            return 2;
        }
        qputenv("PULSE_SERVER", server.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", ownSink.toLocal8Bit());
    }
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
            player.setFileName(big);
            duration = player.duration();
            opens.push_back(t.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
        player.stop();
    }
    std::sort(opens.begin(), opens.end());
    const double openMedian = opens[opens.size() / 2];
    const double openMax = opens.back();
    std::printf("open of a %.1f MB file (%.0f s) to duration known: median %.2f ms, worst %.2f ms (goal < 20 ms)\n",
                QFileInfo(big).size() / 1e6, duration, openMedian, openMax);

    // Alternating runs, so both players meet the same load on this shared machine.
    constexpr int kRounds = 3;
    std::printf("playing %s (60 s, 128 kbit/s stereo) at real speed, %d times each...\n", qPrintable(minute), kRounds);
    std::vector<double> oursCpu;
    std::vector<double> theirsCpu;
    for (int i = 0; i < kRounds; ++i) {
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
    const double ratio = oursCpu[kRounds / 2] / theirsCpu[kRounds / 2];
    std::printf("median CPU: media player %.3f s, mpg123 %.3f s: ratio %.2f (goal <= 1.5)\n",
                oursCpu[kRounds / 2], theirsCpu[kRounds / 2], ratio);
    std::fflush(stdout);
    const bool good = ratio <= 1.5 && openMedian < 20.0;
    std::printf("%s\n", good ? "PASS" : "FAIL");
    return good ? 0 : 1;
}
