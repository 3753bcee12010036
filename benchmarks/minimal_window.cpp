// The yardstick for start-up: an empty Qt Widgets main window and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Minimal"));
    w.resize(640, 480);
    w.show();
    return app.exec();
}
