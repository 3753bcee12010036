#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QMimeData;

namespace quillon {

// The picture on the clipboard, as Paste takes it. Nothing, and *error left empty, when the
// clipboard holds no picture; nothing and the reason when it holds one that cannot be
// taken (larger than MaxPictureBytes, or not readable).
std::optional<QImage> clipboardPicture(const QMimeData *data, QString *error);

} // namespace quillon
