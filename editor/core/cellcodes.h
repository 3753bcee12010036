#pragma once

#include <QString>

#include <array>

namespace tarrow {

// The map grid is fixed: 20 columns by 14 rows of 32 by 32 pixel cells.
constexpr int MapColumns = 20;
constexpr int MapRows = 14;
constexpr int CellCount = MapColumns * MapRows;
constexpr int TileSize = 32;
constexpr int CanvasWidth = MapColumns * TileSize;
constexpr int CanvasHeight = MapRows * TileSize;

// Cell index of a 0-based column and row.
constexpr int cellIndex(int column, int row) { return column + row * MapColumns; }

// True when a 1-based column and row name a cell of the grid. Column and row are tested
// separately: a column past the edge must not wrap into the next row.
constexpr bool isGridCell(int column1, int row1)
{
    return column1 >= 1 && column1 <= MapColumns && row1 >= 1 && row1 <= MapRows;
}

// The tile code of every cell, as decimal text ("7"); empty text for an unpainted cell.
// This is the map's tile data; the canvas only shows pictures of it.
class CellCodes
{
public:
    static constexpr int size() { return CellCount; }

    // Index 0 to 279; an index outside gives the empty text and ignores a write.
    QString text(int index) const;
    void setText(int index, const QString &text);

    // By 0-based column and row.
    QString text(int column, int row) const { return text(cellIndex(column, row)); }
    void setText(int column, int row, const QString &text) { setText(cellIndex(column, row), text); }

    bool isEmpty(int index) const { return text(index).isEmpty(); }
    // The first unpainted cell, or -1 when every cell holds a code.
    int firstEmpty() const;
    // Every cell becomes unpainted.
    void clear();

private:
    std::array<QString, CellCount> m_cells;
};

} // namespace tarrow
