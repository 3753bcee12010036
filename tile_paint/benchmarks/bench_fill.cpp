// Region fill and Replace Color on a 4096 by 4096 picture, through the canvas tools.
#include "core/canvastools.h"

#include <QGuiApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillon;

namespace {

// Stands in for the window: the other ToolHost callbacks keep their empty defaults, so the timings
// hold tool work and no user interface work.
struct Quiet : ToolHost
{
    int progressCalls = 0;
    void setProgress(int) override { ++progressCalls; }
};

// Takes the minimum because other load on the machine can only lengthen a run. The list must not
// be empty, as the end iterator would be dereferenced; main pushes one value per run.
double best(std::vector<double> v)
{
    return *std::min_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int n = 4096;
    std::vector<double> undos, fills, hatched, replaces, pressed;
    int progressCalls = 0;
    for (int run = 0; run < 5; ++run) {
        // A new state and canvas for each run, so the first fill does not start on colours left by
        // the run before.
        ModMisc m;
        Quiet host;
        CanvasTools tools(m, host);
        m.picMain.setSize(n, n);
        // A wall with gaps, so the fill has to turn corners.
        m.picMain.setFillStyle(1);
        // Eight walls, at x = 256, 768 and so on up to 3840, stop about 64 rows above the bottom
        // edge. The fill from (10, 10) has to pass under each of them to reach the next strip.
        for (int x = 256; x < n; x += 512)
            m.picMain.line(x, 0, x, n - 64, 0);
        // replaceColour loops over PicW and PicH, not over the canvas size; left at 0 they would
        // give it no columns to work on.
        m.PicW = m.PicH = n;
        m.BackCol = 0x0000FF;

        QElapsedTimer t;
        t.start();
        m.SaveUndo();
        m.picMain.setPixel(0, 0, 0xFFFFFF); // the canvas parts from its undo copy
        undos.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        m.CurTool = 18;
        tools.mouseDown(1, 0, 10, 10);
        fills.push_back(t.nsecsElapsed() / 1e6);

        m.RgnFillStyle = 7;
        m.BackCol = 0x00FF00;
        m.SaveUndo();
        t.restart();
        // The start colour is read again because the first fill has changed it; the same connected
        // area is then filled a second time, now with style 7.
        tools.FloodFillAt(uint32_t(m.picMain.point(10, 10)), 7, 10, 10);
        hatched.push_back(t.nsecsElapsed() / 1e6);

        m.ForeCol = 0xFF0000;
        m.CurTool = 25;
        m.SaveUndo();
        t.restart();
        tools.replaceColour(300, 300);
        replaces.push_back(t.nsecsElapsed() / 1e6);

        m.SaveUndo();
        t.restart();
        tools.mouseDown(1, 0, 300, 300); // as the user does it: the undo copy, then the work
        pressed.push_back(t.nsecsElapsed() / 1e6);
        progressCalls = host.progressCalls;
    }
    std::printf("4096x4096, best of 5:\n");
    std::printf("  the undo copy alone:         %.1f ms\n", best(undos));
    std::printf("  region fill, solid, pressed: %.1f ms (with the undo copy)\n", best(fills));
    std::printf("  region fill, diagonal cross: %.1f ms\n", best(hatched));
    std::printf("  Replace Color:               %.1f ms (%d progress updates)\n", best(replaces), progressCalls);
    std::printf("  Replace Color, pressed:      %.1f ms (with the undo copy)\n", best(pressed));
    return 0;
}
