// The "Add-Ins" menu: the kit's other two editors started as programs of their own.
#include "frmmain.h"

#include "ui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace tarrow {

bool frmMain::startAddIn(const QString &folder, const QString &program)
{
    const QString dir = QDir::cleanPath(m_paths.kitRoot() + u'/' + folder);
    const QString path = dir + u'/' + program;
    const QFileInfo info(path);
    const QString why = !info.exists() ? QStringLiteral("it is missing")
                      : info.isDir()   ? QStringLiteral("it is a folder, not a program")
                      : !info.isFile() ? QStringLiteral("it is not a program file")
                      : !info.isExecutable() ? QStringLiteral("it is not executable")
                                             : QString();
    if (!why.isEmpty()) {
        kit::errorBox(this, QStringLiteral("The program \"%1\" cannot be started: %2.").arg(path, why));
        return false;
    }
    // No arguments and no waiting; the started program runs on its own.
    if (!QProcess::startDetached(path, QStringList(), dir)) {
        kit::errorBox(this, QStringLiteral("The program \"%1\" could not be started.").arg(path));
        return false;
    }
    return true;
}

} // namespace tarrow
