#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace mp3 {

// User playlist files (".lis"): one entry path a line, in double quotes, no header.

// At most this many entries are written; a longer playlist is cut.
constexpr int UserListMaxEntries = 101;

// Writes the first entries to the file, replacing it whole; false, with the reason in error,
// when it could not (the old file then stays as it was).
bool saveUserList(const QStringList &paths, const QString &path, QString *error = nullptr);

// The fields of the file in order, each one entry; nothing when the file is not a
// regular file or cannot be read.
std::optional<QStringList> loadUserList(const QString &path);

} // namespace mp3
