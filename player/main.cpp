#include "ui/frmmain.h"

#include "core/kitpaths.h"
#include "ui/dialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kit::setProgramTitle(QStringLiteral("Mp3"));
    mp3::frmMain w(kit::KitPaths::forApplication());
    w.show();
    return app.exec();
}
