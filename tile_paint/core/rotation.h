#pragma once

#include "modmisc.h"
#include "progress.h"

#include <QImage>

namespace quillon {

// The angle of a whole number of degrees, in radians, as the dialog hands it on.
float angleFromDegrees(int degrees);

// Copies `source` turned by `angle` radians into `target` (32-bit, of any sizes) by inverse
// polar mapping around both centres, the radius rounded to whole pixels. Only the square of
// side 2n + 1 around the target's centre is written (n from the target's larger side);
// target pixels whose turned position lies outside the source keep what they held.
// Progress after every ring row, then 0.
void RotatePicture(const QImage &source, QImage &target, float angle, const Progress &progress = {});
void RotatePicture(const PictureBox &source, PictureBox &target, float angle, const Progress &progress = {});

// The rotation of the canvas through picRotate: the undo copy is taken first, the canvas
// keeps its size and IsBitmap becomes false.
void rotateCanvas(ModMisc &m, float angle, const Progress &progress = {});

} // namespace quillon
