#include "ui/dialogs.h"
#include "ui/fontwarmup.h"
#include "ui/kitstyle.h"
#include "ui/frmmain.h"
#include "ui/modstart.h"
#include "ui/toolicons.h"

#include <QApplication>

#include <thread>

int main(int argc, char **argv)
{
    // The command line is taken before Qt removes the options it knows.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    kit::FontWarmUp fonts;
    QApplication app(argc, argv);
    // The toolbar pictures are drawn while the rest of the window is built.
    std::thread icons([] { quillon::drawToolIcons(); });
    fonts.applicationReady();
    kit::useKitStyle(app);
    kit::setProgramTitle(QStringLiteral("Halvo Paint 2.0"));
    auto started = quillon::modStart::Main(kit::KitPaths::forApplication(),
                                           quillon::modStart::commandLine(args));
    icons.join();
    if (!started.window)
        return 0;
    return app.exec();
}
