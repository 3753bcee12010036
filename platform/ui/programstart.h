#pragma once

#include "buswarmup.h"
#include "fontwarmup.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <thread>

namespace kit {

// What a program's first window can have made on other threads while the program starts.
struct StartAhead
{
    // Made from the start, while the program connects to the display; nothing here may paint
    // or use fonts, which need the application object.
    std::function<void()> prepare = {};
    // Drawn once the application object is made, while the window is built.
    std::function<void()> draw = {};
    // The families the first window names for its fonts, matched to installed ones while the
    // program connects to the display (see installedFamily()).
    std::vector<NamedFamily> fontFamilies = {};
};

// How each program of the kit starts: the system's fonts set up on a second thread before
// the application object, the session bus on another after it, the kit's style and the
// program's title, and what `ahead` names made on threads of their own; windowBuilt() waits
// for those. Make it first in main(), so that the window goes before it.
class ProgramStart
{
public:
    ProgramStart(int &argc, char **argv, const QString &title, StartAhead ahead = {});
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    QApplication &app() { return m_app; }
    void windowBuilt();

private:
    FontWarmUp m_fonts;   // before the application object
    std::thread m_preparing;
    QApplication m_app;
    const BusWarmUp m_bus;
    std::thread m_drawing;
};

} // namespace kit
