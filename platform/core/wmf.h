#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace kit {

// A small player for placeable Windows metafiles: it draws the file's records into a
// picture of the file's own size at 96 dots per inch, on white. Every length, count and
// offset in the file is checked against the data; a file that is not a metafile, or is
// damaged, gives no picture and a reason.
class WmfPlayer
{
public:
    // Files larger than this, or pictures with a side above MaxSide or more than MaxPixels
    // pixels (64 MB of frame), are refused.
    static constexpr qsizetype MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxSide = 16384;
    static constexpr qint64 MaxPixels = 16LL * 1024 * 1024;
    // The drawing work a file may ask for, in pixels painted: every drawing record counts as
    // painting the whole frame, every record as RecordWork more. About two seconds at most.
    static constexpr qint64 MaxDrawWork = 8LL * 1024 * 1024 * 1024;
    static constexpr qint64 RecordWork = 64;

    static bool looksPlaceable(const QByteArray &data);

    // The picture, or nothing with the reason in *error.
    static std::optional<QImage> play(const QByteArray &data, QString *error = nullptr);
};

} // namespace kit
