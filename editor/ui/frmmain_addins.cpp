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
    if (!info.isFile() || !info.isExecutable()) {
        kit::errorBox(this, QStringLiteral("The program \"%1\" cannot be started: it is missing.").arg(path));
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
