#pragma once

#include <QString>
#include <QStringList>

namespace mp3 {

// The automatic playlist files are line files: one entry a line, taken whole.

// Every entry as one line, the file replaced whole (a symbolic link under the name is
// replaced, not followed); false, with the reason in error, leaves the old file as it was.
bool listSave(const QStringList &entries, const QString &path, QString *error);

// The entries that a read of the file appends: one per line; a file that is missing,
// unreadable or empty still gives one empty entry, as the list reader always adds its line.
// A file that is there but cannot be read (not a regular file, too large, no read right)
// sets error; a missing file does not.
QStringList listLoad(const QString &path, QString *error = nullptr);

} // namespace mp3
