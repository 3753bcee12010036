#include "ui/frmmain.h"

#include "core/kitpaths.h"
#include "core/pictures.h"
#include "core/tiles.h"
#include "ui/dialogs.h"
#include "ui/buswarmup.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"

#include <QApplication>
#include <QScreen>

#include <thread>

int main(int argc, char **argv)
{
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    const kit::BusWarmUp bus;
    // The floor tiles and the window's decorations are drawn by code; drawing them while the
    // window is built takes them off the way to the first paint. (Painting needs the
    // application object.) The decorations first: the window needs them before the tiles.
    std::thread tiles([] {
        tarrow::decorationPicture(tarrow::Decoration::Warp);
        tarrow::floorTiles();
    });
    fonts.applicationReady();
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Tarrow"));
    tarrow::frmMain w(kit::KitPaths::forApplication());
    tiles.join();
    // Without a window manager a maximized window would keep its own size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    return app.exec();
}
