// Every pixel filter on a 4000 by 3000 picture of varied content, median of 5 runs, and the
// nearest ImageMagick operation on the same picture (single-threaded, the time of a plain
// read and write taken off) when /usr/bin/convert is there.
#include "core/filters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillon;

namespace {

constexpr int W = 4000, H = 3000, Runs = 5;
const QString Convert = QStringLiteral("/usr/bin/convert");

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Smooth gradients, hard edges and noise, so no filter meets only one kind of pixel.
QImage picture()
{
    QImage img(W, H, QImage::Format_RGB32);
    QRandomGenerator gen(42);
    for (int y = 0; y < H; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const quint32 n = gen.generate();
            int r = (x * 255) / W, g = (y * 255) / H, b = ((x / 50 + y / 50) % 2) * 200;
            if ((n & 7) == 0) {
                r = n >> 8 & 0xFF;
                g = n >> 16 & 0xFF;
                b = n >> 24;
            }
            row[x] = qRgb(r, g, b);
        }
    }
    return img;
}

// The nearest ImageMagick operation for each filter (list entry -> arguments).
QStringList counterpart(const QString &filter)
{
    if (filter == u"Emboss")
        return {QStringLiteral("-emboss"), QStringLiteral("1")};
    if (filter == u"Sharpen")
        return {QStringLiteral("-sharpen"), QStringLiteral("0x1")};
    if (filter == u"Blur")
        return {QStringLiteral("-blur"), QStringLiteral("0x1")};
    if (filter == u"Invert")
        return {QStringLiteral("-negate")};
    if (filter == u"Diffuse")
        return {QStringLiteral("-spread"), QStringLiteral("2")};
    if (filter == u"Rects" || filter == u"Crazy Lines") // sums of neighbours
        return {QStringLiteral("-convolve"), QStringLiteral("1,1,1,1,0,1,1,1,1")};
    return {QStringLiteral("-colorspace"), QStringLiteral("Gray")};
}

// Wall time of one single-threaded convert run, median of 5; -1 when it fails.
double convertMs(const QString &in, const QString &out, const QStringList &op)
{
    std::vector<double> t;
    for (int i = 0; i < Runs; ++i) {
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        p.start(Convert, QStringList{QStringLiteral("-limit"), QStringLiteral("thread"), QStringLiteral("1"), in} + op
                             + QStringList{out});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return -1;
        t.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return median(t);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Filter names on the command line run only those; --no-magick leaves out the comparison.
    QStringList only = app.arguments().mid(1);
    const bool noMagick = only.removeAll(QStringLiteral("--no-magick")) > 0;
    const QImage source = picture();
    const bool withMagick = !noMagick && QFile::exists(Convert);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.ppm")), out = dir.filePath(QStringLiteral("out.ppm"));
    double plain = 0;
    if (withMagick) {
        source.save(in, "PPM");
        plain = convertMs(in, out, {});
        std::printf("ImageMagick plain read and write: %.0f ms (taken off below)\n", plain);
    } else {
        std::printf("%s\n", noMagick ? "no comparison asked" : "/usr/bin/convert not found: no comparison");
    }

    std::printf("%-16s %10s %7s %-32s %10s %7s\n", "filter", "ms", "bar", "ImageMagick", "ms", "ratio");
    QMap<QString, double> magick; // one run per distinct operation
    PixelArray pd;
    for (int i = 1; i <= FilterCount; ++i) {
        const QString name = QString::fromLatin1(filterTable()[i - 1].listEntry);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        std::vector<double> t;
        int bar = 0;
        for (int run = 0; run < Runs; ++run) {
            QImage img = source;
            img.detach();
            bar = 0;
            QElapsedTimer clock;
            clock.start();
            runFilter(i, img, W, H, pd, [&bar](int) { ++bar; });
            t.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        const double ms = median(t);
        const QStringList op = counterpart(name);
        const QString opText = op.join(u' ');
        if (!withMagick) {
            std::printf("%-16s %10.1f %7d\n", qPrintable(name), ms, bar);
            continue;
        }
        if (!magick.contains(opText))
            magick.insert(opText, convertMs(in, out, op));
        const double m = magick.value(opText);
        if (m < 0) {
            std::printf("%-16s %10.1f %7d %-32s %10s\n", qPrintable(name), ms, bar, qPrintable(opText), "failed");
            continue;
        }
        const double opMs = std::max(m - plain, 0.001);
        std::printf("%-16s %10.1f %7d %-32s %10.1f %6.1fx\n", qPrintable(name), ms, bar, qPrintable(opText), opMs,
                    opMs / ms);
    }
    std::printf("ratio: ImageMagick's operation time over the filter's (above 1: the filter is faster)\n");
    return 0;
}
