/*
 * Decides at start-up whether the program runs, and with which picture. Main takes the instance
 * lock first, then shows either a blank window or one with the picture named on the command line.
 * The lock is handed to the caller only together with a window; on the early returns it is
 * released and both members stay empty.
 */
#include "modstart.h"

#include "frmmain.h"

#include "core/pictureloader.h"
#include "ui/dialogs.h"
#include "ui/singleinstance.h"

namespace quillon::modStart {

// Defined here because the header only declares the two pointed-to classes, and unique_ptr needs
// the complete types to delete them.
Started::Started() = default;
Started::Started(Started &&) noexcept = default;
Started &Started::operator=(Started &&) noexcept = default;
// Members are destroyed in reverse order, so the window goes before the lock.
Started::~Started() = default;

QString lockFileName()
{
    return QStringLiteral("Quillon.lock");
}

// A path with a blank that arrived as two arguments, "my" and "cat.bmp", becomes "my cat.bmp"
// again.
QString commandLine(const QStringList &argumentsAfterProgram)
{
    return argumentsAfterProgram.join(u' ');
}

Started Main(const kit::KitPaths &paths, const QString &cmd)
{
    Started s;
    auto lock = std::make_unique<kit::SingleInstance>(paths.programFile(lockFileName()));
    if (lock->anotherIsRunning()) {
        kit::msgBox(nullptr, QStringLiteral("The App is already started!"), QMessageBox::Ok,
                    kit::MsgIcon::Critical, QStringLiteral("Error"));
        return s;
    }
    if (cmd.isEmpty()) {
        s.window = std::make_unique<frmMain>(paths);
        s.window->misc().IsBitmap = false;
        s.window->show();
        s.lock = std::move(lock);
        return s;
    }
    // The whole command line is one path, used as it stands.
    if (!FileExists(cmd))
        return s;
    const bool isBitmap = startsAsBitmap(cmd);
    s.window = std::make_unique<frmMain>(paths);
    ModMisc &m = s.window->misc();
    QString why, damage;
    const auto picture = loadPicture(cmd, &why, &damage);
    if (picture) {
        m.IsBitmap = isBitmap;
        m.CurFile = cmd;
        m.picMain.setPicture(*picture);
        s.window->ResetScrollBars();
        // Taken after the picture is set, so the undo copy holds the loaded picture and not the
        // blank tile.
        m.SaveUndo();
    }
    s.window->show();
    s.lock = std::move(lock);
    // A picture that cannot be read leaves the blank tile, and says so.
    if (!picture)
        kit::msgBox(s.window.get(), cannotOpenMessage(cmd, why), QMessageBox::Ok, kit::MsgIcon::Critical,
                    QStringLiteral("Error"));
    else if (!damage.isEmpty())
        reportDamagedPicture(s.window.get(), cmd, damage);
    return s;
}

} // namespace quillon::modStart
