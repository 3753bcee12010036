#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tarrow {

// Tile codes the player figure may step on: 1, 4, 5, 7 and 15 to 28.
bool isWalkableCode(int code);

// The walk table of a test walk: one entry per map cell, keyed "column,row" (both from 0),
// holding "walkable" or "unwalkable".
class WalkTable
{
public:
    // Removes every entry.
    void ClearMapBoxes();

    // Builds the table afresh from the joined tile codes of the loaded map, taking the first
    // mapHeight x mapWidth codes row by row, through the scratch file (written, read back,
    // deleted). The comma that loading leaves at the end of totalMapData is dropped from it.
    // On failure the table is left empty and *error says why.
    bool BuildWalkMap(QString &totalMapData, int mapWidth, int mapHeight,
                      const QString &scratchPath, QString *error);

    // The entry of a cell; nothing when the table does not hold it.
    std::optional<QString> value(int column, int row) const;
    qsizetype size() const { return m_entries.size(); }

private:
    QHash<QString, QString> m_entries;
};

namespace Module1 {
// The program's walk table, living for the whole run.
WalkTable &WalkMap();
} // namespace Module1

} // namespace tarrow
