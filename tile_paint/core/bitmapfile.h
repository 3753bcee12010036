#pragma once

#include <QImage>
#include <QString>

namespace quillon {

// The save name: ".bmp" added unless the name already ends in it, in any case.
QString bitmapName(const QString &path);
// The bitmap file Save writes for a picture, in memory; empty when it cannot be made.
QByteArray bitmapBytes(const QImage &image);
// Writes a picture as a bitmap file, whole or not at all; false, with the reason in error,
// leaves nothing behind.
bool writeBitmap(const QImage &image, const QString &path, QString *error = nullptr);

} // namespace quillon
