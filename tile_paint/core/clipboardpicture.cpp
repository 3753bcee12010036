#include "clipboardpicture.h"

#include "pictureloader.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>

namespace quillon {

std::optional<QImage> clipboardPicture(const QMimeData *data, QString *error)
{
    if (!data || !data->hasImage())
        return std::nullopt;
    // The desktop's clipboard hands over encoded bytes; they are decoded here, by Qt's
    // readers, so those must take what Open takes.
    allowPicturesUpToTheBound();
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    if (!picture.isNull())
        return picture;
    // Why it failed: a picture too large shows its size in its header.
    for (const QString &format : data->formats()) {
        if (!format.startsWith(u"image/"))
            continue;
        QByteArray bytes = data->data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        if (size.isValid() && !fitsThePictureBound(size, error))
            return std::nullopt;
    }
    if (error)
        *error = QStringLiteral("The clipboard's picture could not be read.");
    return std::nullopt;
}

} // namespace quillon
