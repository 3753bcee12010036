#include "ui/frmmain.h"

#include "core/backgrounds.h"
#include "core/kitpaths.h"
#include "ui/dialogs.h"
#include "ui/buswarmup.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"

#include <QApplication>

#include <thread>

int main(int argc, char *argv[])
{
    // Borderless windows that place and move themselves need X11; Wayland gets XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    const kit::BusWarmUp bus;
    // The window's background is drawn while the window is built.
    std::thread background([] { mp3::playerBackground(); });
    fonts.applicationReady();
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Mp3"));
    mp3::frmMain w(kit::KitPaths::forApplication());
    background.join();
    w.show();
    return app.exec();
}
