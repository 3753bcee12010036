// Start-up of the tile paint program to its window shown, in a fresh process each time:
// once with an empty command line and once with a 4000 by 3000 photo on it.
#include "ui/frmmain.h"
#include "ui/modstart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The clock starts before QApplication is built, so the toolkit's own set-up counts as start-up
// time. A missing window, or one not exposed within the wait, ends in exit code 1, which the
// parent treats as a failed run.
int child(int argc, char **argv, const QString &dir, const QString &cmd)
{
    QElapsedTimer t;
    t.start();
    QApplication app(argc, argv);
    auto s = quillon::modStart::Main(kit::KitPaths(dir), cmd);
    if (!s.window || !QTest::qWaitForWindowExposed(s.window.get()))
        return 1;
    s.window->grab(); // one full paint of the window
    // The parent reads the whole standard output as one number, so nothing else may be printed
    // there in child mode; extra text would turn the result into 0.
    std::printf("%lld\n", static_cast<long long>(t.elapsed()));
    return 0;
}

// Sorts its own copy and takes the element at size / 2: with 7 runs that is index 3, the fourth
// smallest. The list must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Child mode is settled before any application object exists, since child builds its own
    // QApplication and a process may have just one. An empty command line still arrives as an
    // argument, so argc is 4 in both cases.
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    {
        // The inner block frees this image of about 48 MB before the measuring starts.
        QImage img(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            // Two gradients and an XOR pattern give the JPEG detail to decode. The pixel at (2000,
            // 1500) gets red 127, green 127 and blue 524 & 0xFF = 12.
            for (int x = 0; x < img.width(); ++x)
                row[x] = qRgb((x * 255) / 4000, (y * 255) / 3000, ((x ^ y) & 0xFF));
        }
        if (!img.save(photo, "JPEG", 90)) {
            std::fprintf(stderr, "cannot write the photo\n");
            return 1;
        }
    }
    const int runs = 7;
    for (const QString &cmd : {QString(), photo}) {
        std::vector<double> wall, inside;
        for (int i = 0; i < runs; ++i) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // With neither variable set there may be no display to open a window on, so the child
            // is given Qt's offscreen platform; a setting of the user's is kept.
            if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")))
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            p.setProcessEnvironment(env);
            QElapsedTimer t;
            t.start();
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), dir.path(), cmd});
            if (!p.waitForFinished(120000) || p.exitCode() != 0) {
                std::fprintf(stderr, "run failed: %s\n", p.readAllStandardError().constData());
                return 1;
            }
            // Wall time runs until the child has exited, so it also holds process creation and
            // shutdown, which the child's own figure leaves out.
            wall.push_back(double(t.elapsed()));
            inside.push_back(p.readAllStandardOutput().trimmed().toDouble());
        }
        std::printf("%-28s process start to window shown: median %.0f ms (in-process %.0f ms), %d runs\n",
                    cmd.isEmpty() ? "empty command line" : "4000x3000 JPEG", median(wall), median(inside), runs);
    }
    return 0;
}
