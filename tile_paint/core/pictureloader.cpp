#include "pictureloader.h"

#include "core/regularfile.h"
#include "core/wmf.h"

#include <QFile>
#include <QImageReader>

namespace quillon {

std::optional<QImage> loadPicture(const QString &path, QString *error)
{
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
    QImageReader reader(&f);
    reader.setDecideFormatFromContent(true);
    static const QByteArrayList kinds = {"bmp", "jpeg", "jpg", "gif", "ico", "cur"};
    const QByteArray kind = reader.format().toLower();
    if (!kinds.contains(kind)) {
        if (error)
            *error = QStringLiteral("not a picture that can be opened");
        return std::nullopt;
    }
    QImage img;
    if (!reader.read(&img) || img.isNull()) {
        if (error)
            *error = reader.errorString();
        return std::nullopt;
    }
    return img;
}

} // namespace quillon
