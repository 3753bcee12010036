#include "ui/frmmain.h"

#include "core/kitpaths.h"
#include "core/tiles.h"
#include "ui/dialogs.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"

#include <QApplication>
#include <QScreen>

#include <thread>

int main(int argc, char **argv)
{
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    // The floor tiles are drawn by code; drawing them while the window is built takes
    // them off the way to the first paint. (Painting needs the application object.)
    std::thread tiles([] { tarrow::floorTiles(); });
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
