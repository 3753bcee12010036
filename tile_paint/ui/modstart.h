#pragma once

#include "core/kitpaths.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace kit {
class SingleInstance;
}

namespace quillon {

class frmMain;

namespace modStart {

// What the start-up left running: the instance lock and the shown main window. Both are
// empty when the program is to end at once.
struct Started
{
    std::unique_ptr<kit::SingleInstance> lock;
    std::unique_ptr<frmMain> window;
    Started();
    Started(Started &&) noexcept;
    Started &operator=(Started &&) noexcept;
    ~Started();
};

// The name of the lock file in the program's folder.
QString lockFileName();

// The command line as one text: the arguments after the program's name, joined by blanks.
QString commandLine(const QStringList &argumentsAfterProgram);

// The start-up procedure: the single-instance test, the command-line picture and the main
// window shown.
Started Main(const kit::KitPaths &paths, const QString &commandLine);

} // namespace modStart
} // namespace quillon
