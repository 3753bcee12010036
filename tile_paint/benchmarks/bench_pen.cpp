// The first dot of a polygon with a wide pen, as a press on the canvas draws it: the time
// and the process's peak memory for each width.
#include "core/canvastools.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <sys/resource.h>

#include <cstdio>

using namespace quillon;

namespace {

struct Quiet : ToolHost
{
    void setProgress(int) override {}
};

long peakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::printf("polygon's first dot, one press each:\n");
    for (const QSize canvas : {QSize(1024, 768), QSize(4096, 4096)}) {
        for (const int width : {100, 12000, 24000, 32767}) {
            ModMisc m;
            Quiet host;
            CanvasTools tools(m, host);
            m.picMain.setSize(canvas.width(), canvas.height());
            m.picMain.setDrawWidth(width);
            m.CurTool = 13;
            QElapsedTimer t;
            t.start();
            tools.mouseDown(1, 0, canvas.width() / 2, canvas.height() / 2);
            std::printf("  %dx%d, DrawWidth %5d: %8.1f ms, peak %ld MB\n", canvas.width(), canvas.height(),
                        width, t.nsecsElapsed() / 1e6, peakMegabytes());
        }
    }
    return 0;
}
