#include "ui/frmmain.h"

#include "core/kitpaths.h"
#include "core/pictures.h"
#include "core/tiles.h"
#include "ui/programstart.h"

#include <QScreen>

int main(int argc, char **argv)
{
    // The floor tiles and the window's decorations are drawn by code, off the way to the
    // first paint. The decorations first: the window needs them before the tiles.
    kit::ProgramStart start(
        argc, argv, QStringLiteral("Tarrow"),
        [] {
            tarrow::decorationPicture(tarrow::Decoration::Warp);
            tarrow::floorTiles();
        },
        {{QStringLiteral("Arial")}});
    tarrow::frmMain w(kit::KitPaths::forApplication());
    start.windowBuilt();
    // Without a window manager a maximized window would keep its own size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    return start.app().exec();
}
