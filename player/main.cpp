#include "ui/frmmain.h"

#include "core/kitpaths.h"
#include "ui/dialogs.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Borderless windows that place and move themselves need X11; Wayland gets XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Mp3"));
    mp3::frmMain w(kit::KitPaths::forApplication());
    w.show();
    return app.exec();
}
