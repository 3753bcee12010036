#pragma once

#include <QFile>
#include <QString>

namespace kit {

// Opens the file at path for reading only when it is a regular file. A FIFO, a device or a
// socket under a file's name would hold open() or the first read until someone else writes,
// so it is refused like a file that cannot be read. Gives the descriptor (blocking again,
// closed on exec), or -1 with the reason in *error.
int openRegularFile(const QString &path, QString *error);

// The same for file.fileName(); on success the file is open for reading and owns the
// descriptor.
bool openRegularFile(QFile &file, QString *error);

} // namespace kit
