#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class QPrinter;

namespace quillon {

// Prints a picture at its natural size (96 pixels to the inch) on one page per copy, its
// top-left corner `leftCm` and `topCm` centimetres from the printable area's top-left.
// `quality` is a print quality code or a resolution. False, with the reason, when the
// printer does not take the job.
bool printPicture(QPrinter &printer, const QImage &picture, int copies, int16_t quality, double leftCm,
                  double topCm, QString *why);

} // namespace quillon
