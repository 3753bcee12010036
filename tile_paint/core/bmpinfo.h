#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quillon {

// The fields of a bitmap file's file header and information header that the picture
// information window shows.
struct BmpInfo
{
    uint32_t fileSize = 0;     // bfSize, as the header says
    int32_t width = 0;         // biWidth
    int32_t height = 0;        // biHeight, negative for a top-down bitmap
    uint16_t planes = 0;       // biPlanes
    uint16_t bitCount = 0;     // biBitCount
    uint32_t compression = 0;  // biCompression
};

// The bytes of a file header and the 40 bytes after it, little-endian. What the bytes do
// not reach reads as 0, as does everything of an empty or unreadable file and of anything
// that is not a regular file.
BmpInfo parseBmpHeaders(const QByteArray &bytes);
// The same from a file; reads no more than the two headers.
BmpInfo readBmpHeaders(const QString &path);

// The seven texts of the window, from the top.
struct BmpLabels
{
    QString path, size, height, width, bitDepth, rle, planes;
};
BmpLabels bmpLabels(const QString &path, const BmpInfo &info);

// 2 to the power of `bits` as a whole decimal number.
QString powerOfTwoText(unsigned bits);

} // namespace quillon
