#include "ui/frmmain.h"

#include "core/kitpaths.h"
#include "ui/dialogs.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Tarrow"));
    tarrow::frmMain w(kit::KitPaths::forApplication());
    // Without a window manager a maximized window would keep its own size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    return app.exec();
}
