#pragma once

#include <QImage>

namespace tarrow {

// The program's icon: a small map with a grid, 32 by 32.
QImage programIcon();

// The main window's decoration pictures, drawn once, on whichever thread asks first.
enum class Decoration { Warp, Character, Signpost, Landscape, Compass };
QImage decorationPicture(Decoration which);

} // namespace tarrow
