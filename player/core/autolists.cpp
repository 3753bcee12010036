#include "autolists.h"

#include "core/textdata.h"

#include <QFileInfo>

namespace mp3 {

namespace {

// A full playlist of long paths passes the kit's usual limit; refusing it here would let the
// next close write the one empty entry over it.
constexpr qint64 AutoListLimit = 64 * 1024 * 1024;

} // namespace

void listSave(const QStringList &entries, const QString &path)
{
    kit::TextDataWriter w;
    for (const QString &e : entries)
        w.writeLine(e);
    QString error;
    w.save(path, &error);
}

QStringList listLoad(const QString &path)
{
    // Only a regular file is read: a FIFO named load1.lst must not block the window's load.
    if (!QFileInfo(path).isFile())
        return {QString()};
    QString error;
    const auto lines = kit::readTextFile(path, &error, AutoListLimit);
    if (!lines || lines->isEmpty())
        return {QString()};
    return *lines;
}

} // namespace mp3
