/*
 * Turns the joined tile codes of the loaded map into a lookup of walkable cells. BuildWalkMap
 * writes the codes to a scratch file, reads them back field by field and stores isWalkableCode's
 * answer as text under the string that key makes; value searches with the same string. WalkMap
 * gives the program one shared table, so each build on it replaces the entries of the build
 * before.
 */
#include "walktable.h"

#include "mapfile.h"

#include "core/runtime.h"
#include "core/textdata.h"

#include <QFile>

namespace tarrow {

namespace {

// The comma keeps cells apart: without it (1, 12) and (11, 2) would both become "112".
QString key(int column, int row)
{
    return QString::number(column) + u',' + QString::number(row);
}

} // namespace

bool isWalkableCode(int code)
{
    return code == 1 || code == 4 || code == 5 || code == 7 || (code >= 15 && code <= 28);
}

void WalkTable::ClearMapBoxes()
{
    m_entries.clear();
}

bool WalkTable::BuildWalkMap(QString &totalMapData, int mapWidth, int mapHeight,
                             const QString &scratchPath, QString *error)
{
    if (totalMapData.endsWith(u','))
        totalMapData.chop(1);
    ClearMapBoxes();

    kit::TextDataWriter w;
    w.writeLine(totalMapData);
    QString why;
    // With Replace, a link at scratchPath gives way to a new file, so the link's target is not
    // written.
    if (!w.save(scratchPath, &why, kit::SaveLinks::Replace)) {
        *error = QStringLiteral("The walk table cannot be built: the scratch file \"%1\" cannot be written (%2).")
                     .arg(scratchPath, why);
        return false;
    }
    // The scratch line is never longer than the map file it came from, plus its line end.
    const auto lines = kit::readTextFile(scratchPath, &why, MapFileLimit + 2);
    if (!lines) {
        *error = QStringLiteral("The walk table cannot be built: the scratch file \"%1\" cannot be read (%2).")
                     .arg(scratchPath, why);
        return false;
    }
    // Codes are read only as long as there are any, so a large header cannot make this run long.
    kit::TextDataReader r(*lines);
    QString failure;
    int read = 0;
    // The breaks below leave only the inner loop, so the test of failure is what ends the outer
    // one. A width or height of 0 or less stores nothing and is reported after the loops.
    for (int row = 0; row < mapHeight && failure.isEmpty(); ++row) {
        for (int column = 0; column < mapWidth; ++column) {
            const auto field = r.readField();
            if (!field) {
                failure = QStringLiteral("The map holds only %1 tile codes, but its header asks for %2 by %3.")
                              .arg(read).arg(mapWidth).arg(mapHeight);
                break;
            }
            int code = 0;
            // An empty field is an unpainted cell: it counts as read and keeps code 0, which is
            // unwalkable.
            if (!field->isEmpty()) {
                const auto v = kit::toInt16(*field);
                if (!v) {
                    failure = QStringLiteral("The tile code \"%1\" cannot be read.").arg(field->left(20));
                    break;
                }
                code = *v;
            }
            ++read;
            m_entries.insert(key(column, row), isWalkableCode(code) ? QStringLiteral("walkable")
                                                                      : QStringLiteral("unwalkable"));
        }
    }
    if (failure.isEmpty() && m_entries.isEmpty())
        failure = QStringLiteral("The map has no cells to walk on (its header gives %1 by %2).").arg(mapWidth).arg(mapHeight);

    // The file is deleted after a bad or missing code too, and that earlier failure keeps its
    // message.
    if (!QFile::remove(scratchPath) && failure.isEmpty())
        failure = QStringLiteral("The scratch file \"%1\" cannot be deleted.").arg(scratchPath);
    if (!failure.isEmpty()) {
        ClearMapBoxes();
        *error = failure;
        return false;
    }
    return true;
}

std::optional<QString> WalkTable::value(int column, int row) const
{
    const auto it = m_entries.find(key(column, row));
    if (it == m_entries.end())
        return std::nullopt;
    return *it;
}

namespace Module1 {

WalkTable &WalkMap()
{
    static WalkTable table;
    return table;
}

} // namespace Module1

} // namespace tarrow
