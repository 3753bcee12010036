#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quillon {

// Loads the picture kinds the program opens: BMP, JPEG, GIF, ICO and CUR through Qt's
// readers, WMF through the kit's metafile player. Other kinds and damaged files give
// nothing (and the reason in *error).
std::optional<QImage> loadPicture(const QString &path, QString *error = nullptr);

} // namespace quillon
