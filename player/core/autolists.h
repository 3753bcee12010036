#pragma once

#include <QString>
#include <QStringList>

namespace mp3 {

// The automatic playlist files are line files: one entry a line, taken whole.

// Every entry as one line, the file replaced whole. Failures are not reported.
void listSave(const QStringList &entries, const QString &path);

// The entries that a read of the file appends: one per line; a file that is missing,
// unreadable or empty still gives one empty entry, as the list reader always adds its line.
QStringList listLoad(const QString &path);

} // namespace mp3
