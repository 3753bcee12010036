/*
 * Starts the player: it settles the Qt platform, sets up the application through ProgramStart,
 * then builds and shows the main window and runs the event loop until the program quits.
 */
#include "ui/frmmain.h"

#include "core/backgrounds.h"
#include "core/kitpaths.h"
#include "ui/programstart.h"

int main(int argc, char *argv[])
{
    // Borderless windows that place and move themselves need X11; Wayland gets XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt reads QT_QPA_PLATFORM when the application object is created, so the variable has to be
    // set before this.
    kit::ProgramStart start(argc, argv, QStringLiteral("Mp3"),
                            {.draw = [] { mp3::playerBackground(); },
                             .fontFamilies = {{QStringLiteral("Webdings")},
                                              {QStringLiteral("Terminal"), QFont::TypeWriter},
                                              {QStringLiteral("Times New Roman")},
                                              {QStringLiteral("Sans")}}});
    // Declared after start, so the window is destroyed before it.
    mp3::frmMain w(kit::KitPaths::forApplication());
    start.windowBuilt();
    w.show();
    return start.app().exec();
}
