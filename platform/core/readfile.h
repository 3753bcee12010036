#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kit {

// The whole of a regular file, refused past maxBytes; anything else under the name (a FIFO,
// a device) is refused unread. The size the file system reports only sizes the first read
// (a growing file says otherwise), so a small file costs no buffer of the whole limit. On
// failure gives nothing and sets *error to a short reason.
std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxBytes, QString *error);

} // namespace kit
