#include "programstart.h"

#include "dialogs.h"
#include "kitstyle.h"

namespace kit {

namespace {

std::thread startIf(std::function<void()> &&work)
{
    return work ? std::thread(std::move(work)) : std::thread();
}

} // namespace

ProgramStart::ProgramStart(int &argc, char **argv, const QString &title, StartAhead ahead)
    : m_fonts(std::move(ahead.fontFamilies)),
      m_preparing(startIf(std::move(ahead.prepare))),
      m_app(argc, argv)
{
    m_drawing = startIf(std::move(ahead.draw));
    // The forms keep their menu bar in the window, as their layout has it; asking the session
    // bus for a desktop-wide menu would also hold up the first window by a round trip.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The default family is matched by then, so the application's font is the same on
    // every start.
    m_fonts.applicationReady();
    useInstalledDefaultFamily();
    useKitStyle(m_app);
    setProgramTitle(title);
}

ProgramStart::~ProgramStart()
{
    windowBuilt();
    // The font thread is made before the application object and so would go after it.
    m_fonts.finish();
}

void ProgramStart::windowBuilt()
{
    for (std::thread *t : {&m_preparing, &m_drawing})
        if (t->joinable())
            t->join();
}

} // namespace kit
