#pragma once

#include <QImage>

#include <cstdint>

namespace kit {

// Fill styles of the old drawing runtime: 0 solid, 1 transparent, 2 horizontal lines,
// 3 vertical lines, 4 lines rising to the right (/), 5 lines falling to the right (\),
// 6 horizontal and vertical lines, 7 both diagonals. The patterns repeat every 8 pixels
// from the picture's top-left corner.
bool fillStyleCovers(int style, int x, int y);

// Surface fill: every pixel connected to (x, y) (4-way) that has exactly the colour
// `target` is painted with `fill` in the pattern of `style`; pixels outside the pattern
// keep their colour. Iterative, each pixel visited once, so it ends whatever the colours.
// Nothing happens when (x, y) lies outside the picture or does not have the target colour.
// Colours are compared on their red, green and blue values; the picture is worked on in
// the 32-bit RGB format (others are converted first). Returns the pixels visited.
qint64 surfaceFill(QImage &image, int x, int y, QRgb target, QRgb fill, int style);

} // namespace kit
