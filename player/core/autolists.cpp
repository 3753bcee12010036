#include "autolists.h"

#include "core/textdata.h"

#include <QFileInfo>

namespace mp3 {

namespace {

// A full playlist of long paths passes the kit's usual limit; refusing it here would let the
// next close write the one empty entry over it.
constexpr qint64 AutoListLimit = 64 * 1024 * 1024;

} // namespace

bool listSave(const QStringList &entries, const QString &path, QString *error)
{
    kit::TextDataWriter w;
    for (const QString &e : entries)
        w.writeLine(e);
    return w.save(path, error, kit::SaveLinks::Replace);
}

QStringList listLoad(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {QString()}; // nothing there yet, nothing to lose
    // Only a regular file is read: a FIFO named load1.lst must not block the window's load.
    QString why = QStringLiteral("it is not a regular file");
    std::optional<QStringList> lines;
    if (info.isFile())
        lines = kit::readTextFile(path, &why, AutoListLimit);
    if (!lines) {
        if (error)
            *error = why;
        return {QString()};
    }
    if (lines->isEmpty())
        return {QString()};
    return *lines;
}

} // namespace mp3
