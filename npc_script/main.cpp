#include "core/kitpaths.h"
#include "ui/dialogs.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"
#include "ui/frmmain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Fennick"));
    npc::frmMain w(kit::KitPaths::forApplication());
    w.show();
    return app.exec();
}
