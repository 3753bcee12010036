#include "ui/frmmain.h"
#include "ui/modstart.h"
#include "ui/programstart.h"
#include "ui/toolicons.h"

int main(int argc, char **argv)
{
    // The command line is taken before Qt removes the options it knows.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The toolbar pictures are drawn while the rest of the window is built.
    kit::ProgramStart start(argc, argv, QStringLiteral("Halvo Paint 2.0"),
                            {.draw = [] { quillon::drawToolIcons(); }});
    auto started = quillon::modStart::Main(kit::KitPaths::forApplication(),
                                           quillon::modStart::commandLine(args));
    start.windowBuilt();
    if (!started.window)
        return 0;
    return start.app().exec();
}
