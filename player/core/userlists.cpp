#include "userlists.h"

#include "core/textdata.h"

#include <QFileInfo>

#include <algorithm>

namespace mp3 {

bool saveUserList(const QStringList &paths, const QString &path, QString *error)
{
    kit::TextDataWriter w;
    const qsizetype n = std::min<qsizetype>(paths.size(), UserListMaxEntries);
    for (qsizetype i = 0; i < n; ++i)
        w.writeLine(kit::TextDataWriter::quoted(paths.at(i)));
    return w.save(path, error);
}

std::optional<QStringList> loadUserList(const QString &path)
{
    // A typed name may be a FIFO or a device: opening one would block or never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QString error;
    auto lines = kit::readTextFile(path, &error);
    if (!lines)
        return std::nullopt;
    kit::TextDataReader reader(std::move(*lines));
    QStringList fields;
    while (auto f = reader.readField())
        fields << *f;
    return fields;
}

} // namespace mp3
