/*
 * Reads a regular file into memory up to a limit, testing for a failed read before an oversized
 * one.
 */
#include "readfile.h"

#include "regularfile.h"

#include <QFile>

#include <algorithm>

namespace kit {

std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxBytes, QString *error)
{
    QFile file(path);
    if (!openRegularFile(file, error))
        return std::nullopt;
    // One byte past the limit tells a file of exactly the limit from a larger one.
    QByteArray bytes = file.read(std::min(file.size(), maxBytes) + 1);
    // Goes on until an empty read or one byte past the limit. With a limit of 10 and a file of 10
    // bytes, the first read asks for 11 and gets 10, the next asks for 1 and gets none.
    while (file.error() == QFileDevice::NoError && bytes.size() <= maxBytes) {
        const QByteArray more = file.read(std::min<qint64>(maxBytes + 1 - bytes.size(), 64 * 1024));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    // An empty read ends the loop on failure too, so the error state decides and partial bytes are
    // dropped.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        if (error)
            *error = QStringLiteral("the file is larger than %1 bytes").arg(maxBytes);
        return std::nullopt;
    }
    return bytes;
}

} // namespace kit
