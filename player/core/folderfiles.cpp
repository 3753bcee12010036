/*
 * Builds file paths and lists a folder's MP3 names; the names come back bare, so joinFolderFile is
 * needed to make paths of them.
 */
#include "folderfiles.h"

#include <QDir>
#include <QFileInfo>

namespace mp3 {

QString joinFolderFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    // Covers the root folder: "/" and "a.mp3" give "/a.mp3".
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QStringList mp3FilesIn(const QString &folder)
{
    // QDir would take an empty path as the current directory.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    // Files only, without System: FIFOs, devices and sockets never reach the player.
    const QFileInfoList infos =
        dir.entryInfoList({QStringLiteral("*.mp3")}, QDir::Files | QDir::Readable,
                          QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QFileInfo &fi : infos) {
        if (fi.isFile() && !fi.isHidden())
            names << fi.fileName();
    }
    return names;
}

} // namespace mp3
