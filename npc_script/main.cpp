#include "core/kitpaths.h"
#include "ui/artwork.h"
#include "ui/frmmain.h"
#include "ui/programstart.h"

int main(int argc, char **argv)
{
    kit::ProgramStart start(argc, argv, QStringLiteral("Fennick"), {.draw = [] { npc::bannerPicture(); }});
    npc::frmMain w(kit::KitPaths::forApplication());
    start.windowBuilt();
    w.show();
    return start.app().exec();
}
