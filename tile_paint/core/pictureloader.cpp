/*
 * Turns a file into an image in one of two ways, chosen by its first four bytes: a placeable
 * metafile goes to the kit's player, anything else to Qt's image reader. The reader's path checks
 * the format against a list, then the size, and only then decodes. A picture that decodes is
 * returned even if damaged, with the complaint passed back separately.
 */
#include "pictureloader.h"

#include "core/regularfile.h"
#include "core/wmf.h"
#include "core/picturedamage.h"

#include <QFile>
#include <QImageReader>

namespace quillon {

void allowPicturesUpToTheBound()
{
    QImageReader::setAllocationLimit(int(MaxPictureBytes >> 20));
}

bool fitsThePictureBound(QSize size, QString *error)
{
    // Counted in 64 bits, since int would overflow; 16384 by 16384 gives exactly 2^30 bytes and
    // still fits.
    if (qint64(size.width()) * size.height() * 4 <= MaxPictureBytes)
        return true;
    if (error)
        *error = QStringLiteral("The picture is %1 by %2 pixels; a picture may take at most 1 GiB (%3 pixels).")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(MaxPictureBytes / 4);
    return false;
}

std::optional<QImage> loadPicture(const QString &path, QString *error, QString *damage)
{
    if (damage)
        damage->clear();
    QFile f(path);
    if (!kit::openRegularFile(f, error))
        return std::nullopt;
    const QByteArray head = f.peek(4);
    if (kit::WmfPlayer::looksPlaceable(head)) {
        if (f.size() > kit::WmfPlayer::MaxFileBytes) {
            if (error)
                *error = QStringLiteral("metafile too large");
            return std::nullopt;
        }
        return kit::WmfPlayer::play(f.readAll(), error);
    }
    allowPicturesUpToTheBound();
    // Declared before the reader, so warnings from probing the format and size are caught along
    // with those of the decode.
    const ReaderWarnings warnings;
    QImageReader reader(&f);
    reader.setDecideFormatFromContent(true);
    static const QByteArrayList kinds = {"bmp", "jpeg", "jpg", "gif", "ico", "cur"};
    const QByteArray kind = reader.format().toLower();
    if (!kinds.contains(kind)) {
        if (error)
            *error = QStringLiteral("not a picture that can be opened");
        return std::nullopt;
    }
    // An oversized picture is refused before decoding; when the reader cannot tell the size, only
    // the allocation limit holds it.
    if (reader.size().isValid() && !fitsThePictureBound(reader.size(), error))
        return std::nullopt;
    QImage img;
    if (!reader.read(&img) || img.isNull()) {
        if (error)
            *error = reader.errorString();
        return std::nullopt;
    }
    if (damage) {
        *damage = missingPictureData(kind, f);
        if (damage->isEmpty())
            *damage = warnings.texts().join(u'\n');
    }
    return img;
}

} // namespace quillon
