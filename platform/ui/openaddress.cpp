/*
 * Tries Qt's opener first and a detached xdg-open second, where true means only that the process
 * started.
 */
#include "openaddress.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace kit {

bool openAddress(const QUrl &address)
{
    if (!address.isValid())
        return false;
    if (QDesktopServices::openUrl(address))
        return true;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

} // namespace kit
