// Flips, Wave and rotation on a 4000 by 3000 canvas, and one burst on 1024 by 1024, beside
// ImageMagick's own operations on the same picture when /usr/bin/convert is there.
#include "core/effects.h"
#include "core/rotation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace quillon;

namespace {

// Each pixel depends on x and y alone, so every run measures the same content. The mask wraps the
// products into one byte: x = 40 gives 280 & 0xFF = 24 for red.
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x ^ y) * 3) & 0xFF);
    }
    return img;
}

// The best of `runs` timings, in milliseconds; `prepare` runs untimed before each.
double best(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    // Larger than any real timing, so the first run replaces it.
    double b = 1e300;
    for (int i = 0; i < runs; ++i) {
        // An empty std::function tests false. Calling the default `prepare` without this check
        // would throw std::bad_function_call.
        if (prepare)
            prepare();
        // The timer starts after `prepare`, which keeps the set-up cost out of the result.
        QElapsedTimer t;
        t.start();
        work();
        b = std::min(b, t.nsecsElapsed() / 1e6);
    }
    return b;
}

// ImageMagick: the time of `convert <picture> <operation> null:` less that of the same
// command without the operation, best of three each.
struct Magick
{
    // Path of the picture that convert reads. It has to be set before operation() is called, as
    // both of its command lines name it.
    QString input;
    double run(const QStringList &args)
    {
        // The time covers starting the process and reading the picture as well as the work, which
        // is why operation() subtracts a base run. The wait has no time limit.
        return best(3, [&] {
            QProcess p;
            p.start(QStringLiteral("/usr/bin/convert"), args);
            p.waitForFinished(-1);
        });
    }
    double operation(const QStringList &op, bool oneThread)
    {
        // The thread limit goes ahead of the input name, so it is in force when the picture is
        // read, and it applies to both runs alike.
        QStringList pre;
        if (oneThread)
            pre << QStringLiteral("-limit") << QStringLiteral("thread") << QStringLiteral("1");
        // The null: output discards the result, so no encoding or writing is timed.
        const double base = run(pre + QStringList{input, QStringLiteral("null:")});
        const double with = run(pre + QStringList{input} + op + QStringList{QStringLiteral("null:")});
        // Noise can make the run with the operation the quicker one: 118 ms against a base of 120
        // ms gives 0 rather than -2, and row() then leaves the comparison out.
        return std::max(0.0, with - base);
    }
};

void row(const char *what, double ours, double theirs)
{
    // Zero stands for no comparison, and the test also keeps the division valid. A ratio under 1
    // means ours is faster: 50 ms against 200 ms prints 0.25.
    if (theirs > 0)
        std::printf("  %-22s %8.1f ms   ImageMagick %8.1f ms   ratio %.2f\n", what, ours, theirs, ours / theirs);
    else
        std::printf("  %-22s %8.1f ms\n", what, ours);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QImage big = picture(4000, 3000);
    ModMisc m;
    m.picMain.setPicture(big);
    m.PicW = 4000;
    m.PicH = 3000;

    const bool haveMagick = QFileInfo::exists(QStringLiteral("/usr/bin/convert"));
    QTemporaryDir dir;
    Magick magick;
    if (haveMagick) {
        const QString ppm = dir.filePath(QStringLiteral("in.ppm"));
        // MPC is ImageMagick's own pixel cache format, which it maps into memory instead of
        // decoding, so reading the input adds little to either run.
        magick.input = dir.filePath(QStringLiteral("in.mpc"));
        big.save(ppm, "PPM");
        QProcess::execute(QStringLiteral("/usr/bin/convert"), {ppm, magick.input});
    }
    auto theirs = [&](const QStringList &op, bool oneThread = false) {
        return haveMagick ? magick.operation(op, oneThread) : 0.0;
    };

    std::printf("4000x3000, best of 5 (ours: the whole command, the undo copy included)%s:\n",
                haveMagick ? "" : "; /usr/bin/convert absent, no comparison");
    // There is no `prepare` step here, so each run works on whatever the previous one left in `m`.
    row("Flip1 / -flip", best(5, [&] { Flip(m, Mirror::TopBottom); }), theirs({QStringLiteral("-flip")}));
    row("Flip2 / -flop", best(5, [&] { Flip(m, Mirror::LeftRight); }), theirs({QStringLiteral("-flop")}));
    row("Flip3 / -flip -flop", best(5, [&] { Flip(m, Mirror::Both); }),
        theirs({QStringLiteral("-flip"), QStringLiteral("-flop")}));
    int progressCalls = 0;
    const double wave = best(5, [&] { Wave(m, [&](int) { ++progressCalls; }); });
    row("Wave / -wave 6x6.283", wave, theirs({QStringLiteral("-wave"), QStringLiteral("6x6.283")}));

    // The rotation as the dialog runs it: the canvas into picRotate of the canvas's size.
    m.picMain.setPicture(big);
    const float angle = angleFromDegrees(45);
    // picRotate gets its size back before each run, outside the timed part.
    const double rotate = best(3, [&] { RotatePicture(m.picMain, m.picRotate, angle); },
                               [&] { m.picRotate.setSize(4000, 3000); });
    const double magickRotate = theirs({QStringLiteral("-rotate"), QStringLiteral("45")}, true);
    row("RotatePicture 45 deg", rotate, magickRotate);
    if (magickRotate > 0)
        std::printf("    (ImageMagick on one thread; goal: at most a fifth of its time, ratio <= 0.20)\n");

    std::printf("one burst on 1024x1024, best and mean of 50 (goal: under 16 ms):\n");
    // A fresh ModMisc keeps the large canvas and its state out of the burst timings.
    ModMisc b;
    b.picMain.setPicture(picture(1024, 1024));
    b.PicW = b.PicH = 1024;
    for (int width : {1, 8}) {
        b.picMain.setDrawWidth(width);
        std::vector<double> t;
        // The bursts pile up on one canvas while their centre moves from (300, 500) to (643, 647),
        // which stays inside the 1024 pixels.
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer e;
            e.start();
            DrawBurst(b, 300 + i * 7, 500 + i * 3);
            t.push_back(e.nsecsElapsed() / 1e6);
        }
        double sum = 0;
        for (double v : t)
            sum += v;
        std::printf("  pen width %d:  best %.2f ms, mean %.2f ms\n", width, *std::min_element(t.begin(), t.end()),
                    sum / double(t.size()));
    }
    return 0;
}
