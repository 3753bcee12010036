#include "programstart.h"

#include "dialogs.h"
#include "kitstyle.h"

namespace kit {

ProgramStart::ProgramStart(int &argc, char **argv, const QString &title,
                           std::function<void()> drawAhead, std::vector<NamedFamily> fontFamilies)
    : m_fonts(std::move(fontFamilies)), m_app(argc, argv)
{
    if (drawAhead)
        m_drawing = std::thread(std::move(drawAhead));
    m_fonts.applicationReady();
    useInstalledDefaultFamily();
    useKitStyle(m_app);
    setProgramTitle(title);
}

ProgramStart::~ProgramStart()
{
    windowBuilt();
}

void ProgramStart::windowBuilt()
{
    if (m_drawing.joinable())
        m_drawing.join();
}

} // namespace kit
