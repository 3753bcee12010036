/*
 * Encodes a picture as a BMP in memory and then hands the finished bytes to kit::saveFile, so a
 * picture that cannot be encoded fails before the path is touched.
 */
#include "bitmapfile.h"

#include "core/savefile.h"

#include <QBuffer>
#include <QImageWriter>

namespace quillon {

QString bitmapName(const QString &path)
{
    // A name shorter than four characters is compared whole: "a" becomes "a.bmp".
    if (path.right(4).toLower() == u".bmp")
        return path;
    return path + QStringLiteral(".bmp");
}

QByteArray bitmapBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (image.isNull() || !writer.write(image))
        return {};
    return bytes;
}

bool writeBitmap(const QImage &image, const QString &path, QString *error)
{
    const QByteArray bytes = bitmapBytes(image);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The picture cannot be put into a bitmap.");
        return false;
    }
    return kit::saveFile(path, bytes, error);
}

} // namespace quillon
