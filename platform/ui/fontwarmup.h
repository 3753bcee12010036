#pragma once

#include <QFont>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace kit {

// A family a program names for its fonts (often one the system has only by another name)
// and the style hint it asks with.
struct NamedFamily
{
    QString family;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// Matches each named family, and the desktop's default "Sans Serif", to the installed family
// the system's font configuration gives for it, and keeps the answers for installedFamily().
// Qt would find the same family, but it asks the configuration twice on the way, on the
// thread that first draws or measures text with the font.
void matchInstalledFamilies(const std::vector<NamedFamily> &families);

// The installed family matched for `family` with `hint`, or `family` itself where it was not
// matched (yet).
QString installedFamily(const QString &family, QFont::StyleHint hint = QFont::AnyStyle);

// Where the application's font is the desktop's default family under its generic name, the
// same font under the installed family's name.
void useInstalledDefaultFamily();

// Sets up the system's fonts on a second thread while the program connects to the display
// and builds its first window; the first text a window measures would otherwise wait for it
// on the main thread. The families the window names are matched there too. Make one at the
// top of main(), before the application object, and call applicationReady() once the
// application object exists; call finish() before the application object goes, since the
// thread uses the font database once applicationReady() is called.
class FontWarmUp
{
public:
    explicit FontWarmUp(std::vector<NamedFamily> families = {});
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Lets the thread go on to the font database, and returns once the named families are
    // matched, so that installedFamily() gives the same answers on every start.
    void applicationReady();
    // Waits for the thread; it ends early when the application was never ready.
    void finish();

private:
    void run();

    std::vector<NamedFamily> m_families;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_matched = false;
    bool m_ready = false;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace kit
