#include "ui/dialogs.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kit::setProgramTitle(QStringLiteral("Tarrow"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Map Editor"));
    w.show();
    return app.exec();
}
