#include "ui/frmgraphics.h"
#include "ui/frmmain.h"
#include "ui/mapcanvas.h"

#include "core/kitpaths.h"
#include "core/pictures.h"
#include "core/tiles.h"
#include "ui/programstart.h"

#include <QScreen>

int main(int argc, char **argv)
{
    // The canvas's memory is made ready, and the floor tiles, the window's decorations and
    // the test walk's figures drawn, off the way to the first paint, in the order the window
    // needs them.
    kit::ProgramStart start(argc, argv, QStringLiteral("Tarrow"),
                            {.prepare = [] { tarrow::MapCanvas::preparePicture(); },
                             .draw = [] {
                                 tarrow::decorationPicture(tarrow::Decoration::Warp);
                                 tarrow::playerFigures();
                                 tarrow::floorTiles();
                             },
                             .fontFamilies = {{QStringLiteral("Arial")}}});
    tarrow::frmMain w(kit::KitPaths::forApplication());
    start.windowBuilt();
    // Without a window manager a maximized window would keep its own size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    return start.app().exec();
}
