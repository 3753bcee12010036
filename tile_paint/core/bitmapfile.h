#pragma once

#include <QImage>
#include <QString>

namespace quillon {

// The save name: ".bmp" added unless the name already ends in it, in any case.
QString bitmapName(const QString &path);
// Writes a picture as a bitmap file through a temporary file; false leaves nothing behind
// and gives the reason in *error.
bool writeBitmap(const QImage &image, const QString &path, QString *error = nullptr);

} // namespace quillon
