#pragma once

#include <QImage>
#include <QList>

namespace tarrow {

// The editor's built-in floor tiles: codes 1 to 31, 32 by 32 pixels each. Codes 1, 4, 5, 7
// and 15 to 28 look like ground one can walk on (grass, floors, paths, sand); the others
// look like walls, water, rocks and trees.
constexpr int FloorTileCount = 31;

// The picture of tile code 1 to 31; a null image for any other code.
QImage floorTile(int code);

// All 31 tiles in code order (element 0 is tile code 1).
const QList<QImage> &floorTiles();

} // namespace tarrow
