#pragma once

#include "buswarmup.h"
#include "fontwarmup.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <thread>

namespace kit {

// How each program of the kit starts: the system's fonts set up on a second thread before
// the application object, the session bus on another after it, the kit's style and the
// program's title. `drawAhead` draws what the first window shows while the window is built
// (painting needs the application object); windowBuilt() waits for it. `fontFamilies` are
// the families the first window names for its fonts, matched to installed ones while the
// program connects to the display (see installedFamily()). Make it first in main(), so that
// the window goes before it.
class ProgramStart
{
public:
    ProgramStart(int &argc, char **argv, const QString &title, std::function<void()> drawAhead = {},
                 std::vector<NamedFamily> fontFamilies = {});
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    QApplication &app() { return m_app; }
    void windowBuilt();

private:
    FontWarmUp m_fonts;   // before the application object
    QApplication m_app;
    const BusWarmUp m_bus;
    std::thread m_drawing;
};

} // namespace kit
