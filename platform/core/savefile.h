#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// How a name that is a symbolic link is treated.
enum class SaveLinks {
    Follow,   // the link's target is replaced (a user's own file reached through a link)
    Replace,  // the link itself is replaced by the new file; its target is never touched
};

// Writes the bytes as the whole new content of the file at path. The new file appears under
// the name only when every byte is on disk: a failed write (a full disk, a read-only file
// system) leaves the old file as it was and returns false with the reason in words in error.
// Every file the kit writes over an older one goes through here.
bool saveFile(const QString &path, const QByteArray &bytes, QString *error,
              SaveLinks links = SaveLinks::Follow);

} // namespace kit
