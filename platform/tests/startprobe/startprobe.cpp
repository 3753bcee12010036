// Starts and ends the way each program's main() does, on the way out that the first argument
// names, and prints the application's font family.

#include "ui/programstart.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    const QByteArray way = argc > 1 ? QByteArray(argv[1]) : QByteArray("window");
    kit::ProgramStart start(argc, argv, QStringLiteral("Probe"),
                            {.prepare = [] { QByteArray(1 << 20, 'p').squeeze(); },
                             .draw = [] { QImage(256, 256, QImage::Format_RGB32).fill(Qt::white); },
                             .fontFamilies = {{QStringLiteral("Arial")},
                                              {QStringLiteral("Terminal"), QFont::TypeWriter}}});
    std::printf("%s\n", qPrintable(QApplication::font().family()));
    std::fflush(stdout);
    // A start that fails before its window is built.
    if (way == "before-window")
        return 0;
    auto w = std::make_unique<QWidget>();
    start.windowBuilt();
    // A start that ends without showing a window.
    if (way == "no-window")
        return 0;
    w->show();
    QTimer::singleShot(0, &start.app(), &QCoreApplication::quit);
    return start.app().exec();
}
