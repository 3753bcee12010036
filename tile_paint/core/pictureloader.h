#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace quillon {

// The most a picture opened or pasted may take on the canvas, at 4 bytes a pixel: far
// beyond a photo, within what the canvas can hold.
constexpr qint64 MaxPictureBytes = qint64(1) << 30;

// Lets Qt's readers take pictures up to MaxPictureBytes (their own default stops at
// 128 MiB). Every decode goes through them, the clipboard's included, so this is called
// before each.
void allowPicturesUpToTheBound();

// Whether a picture of this size fits MaxPictureBytes; when not, *error says so, naming the
// bound.
bool fitsThePictureBound(QSize size, QString *error);

// Loads the picture kinds the program opens: BMP, JPEG, GIF, ICO and CUR through Qt's
// readers, WMF through the kit's metafile player. Other kinds and files that cannot be
// read give nothing (and the reason in *error). A file read only in part gives the picture
// as far as it was read, and *damage says what is wrong with the file (empty otherwise).
std::optional<QImage> loadPicture(const QString &path, QString *error = nullptr, QString *damage = nullptr);

} // namespace quillon
