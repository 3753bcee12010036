#include "core/kitpaths.h"
#include "ui/dialogs.h"
#include "ui/buswarmup.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"
#include "ui/artwork.h"
#include "ui/frmmain.h"

#include <QApplication>

#include <thread>

int main(int argc, char **argv)
{
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    const kit::BusWarmUp bus;
    // The banner is drawn while the window is built. (Painting needs the application object.)
    std::thread banner([] { npc::bannerPicture(); });
    fonts.applicationReady();
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Fennick"));
    npc::frmMain w(kit::KitPaths::forApplication());
    banner.join();
    w.show();
    return app.exec();
}
