#include "bitmapfile.h"

#include <QImageWriter>
#include <QSaveFile>

namespace quillon {

QString bitmapName(const QString &path)
{
    if (path.right(4).toLower() == u".bmp")
        return path;
    return path + QStringLiteral(".bmp");
}

bool writeBitmap(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image))
        return false; // the temporary file is dropped; nothing appears under the name
    return file.commit();
}

} // namespace quillon
