#pragma once

#include <QImage>

namespace quillon {

// The round angle dial of the text window, in its 93 by 93 pixels.
constexpr int DialSide = 93;
constexpr double DialCentre = 46.5;
// The pointer's start: the right end of the horizontal through the centre.
constexpr double DialStartX = 93, DialStartY = 46.5;

// The direction of (ax, ay) seen from the centre, in whole degrees counter-clockwise from
// the right (straight up is 90), rounded half to even.
int dialAngle(double ax, double ay);

// Draws the dial on an image of the dial's size: the circle, the four tick marks in black
// and the red pointer from the centre to (px, py).
void drawDial(QImage &image, double px, double py);

} // namespace quillon
