#pragma once

#include <QString>
#include <QStringList>

namespace mp3 {

// A folder and a file name joined with "/", with no character lost and no doubled slash.
QString joinFolderFile(const QString &folder, const QString &name);

// The MP3 files of a folder as a file list shows them: regular files matching "*.mp3" in any
// letter case, hidden ones left out, in name order.
QStringList mp3FilesIn(const QString &folder);

} // namespace mp3
