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

bool writeBitmap(const QImage &image, const QString &path, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("The picture has no pixels: one of its sides is 0."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image))
        return fail(writer.errorString()); // the temporary file is dropped; nothing appears under the name
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace quillon
