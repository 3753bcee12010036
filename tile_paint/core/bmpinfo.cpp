/*
 * Takes fixed fields from the front of a bitmap file and turns them into label texts. A path goes
 * through readBmpHeaders to parseBmpHeaders, and the resulting BmpInfo to bmpLabels, which gets
 * the colour count from powerOfTwoText.
 */
#include "bmpinfo.h"

#include "core/regularfile.h"

#include <QFile>

#include <vector>

namespace quillon {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

uint32_t le(const QByteArray &b, int offset, int width)
{
    uint32_t v = 0;
    // Starts at the highest byte: 10 27 (hex) is taken as 0x27, then 0x2710, which is 10000.
    for (int i = width - 1; i >= 0; --i) {
        const int at = offset + i;
        v = (v << 8) | (at < b.size() ? uint8_t(b[at]) : 0u);
    }
    return v;
}

} // namespace

BmpInfo parseBmpHeaders(const QByteArray &bytes)
{
    BmpInfo info;
    info.fileSize = le(bytes, 2, 4);
    info.width = int32_t(le(bytes, 18, 4));
    // The cast brings back the sign: 0xFFFFFFFF becomes -1.
    info.height = int32_t(le(bytes, 22, 4));
    info.planes = uint16_t(le(bytes, 26, 2));
    info.bitCount = uint16_t(le(bytes, 28, 2));
    info.compression = le(bytes, 30, 4);
    return info;
}

BmpInfo readBmpHeaders(const QString &path)
{
    QFile f(path);
    if (!kit::openRegularFile(f, nullptr))
        return {};
    return parseBmpHeaders(f.read(FileHeaderSize + InfoHeaderSize));
}

QString powerOfTwoText(unsigned bits)
{
    // A header may claim any count; past what a double holds the power is written as one.
    if (bits > 1023)
        return QStringLiteral("2^%1").arg(bits);
    std::vector<uint32_t> limbs{1}; // base 10^9, least significant first
    for (unsigned i = 0; i < bits; ++i) {
        uint32_t carry = 0;
        for (uint32_t &l : limbs) {
            // A doubled limb plus carry is at most 1999999999, so the carry is 0 or 1.
            const uint64_t v = uint64_t(l) * 2 + carry;
            l = uint32_t(v % 1000000000u);
            carry = uint32_t(v / 1000000000u);
        }
        if (carry)
            limbs.push_back(carry);
    }
    QString out = QString::number(limbs.back());
    // Lower limbs need their leading zeros: 2^30 is held as 73741824 and 1, and prints as "1"
    // followed by "073741824".
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it)
        out += QStringLiteral("%1").arg(*it, 9, 10, QLatin1Char('0'));
    return out;
}

BmpLabels bmpLabels(const QString &path, const BmpInfo &info)
{
    BmpLabels l;
    l.path = QStringLiteral("Path: ") + path;
    // Whole kilobytes, rounded down: 1023 bytes show as 0 KB.
    l.size = QStringLiteral("Size: %1 KB").arg(info.fileSize / 1024);
    l.height = QStringLiteral("Height in Pixels: %1").arg(info.height);
    l.width = QStringLiteral("Width in Pixels: %1").arg(info.width);
    l.bitDepth = QStringLiteral("Number of usable colors: ") + powerOfTwoText(info.bitCount);
    l.rle = QStringLiteral("Is RLE used? ") + (info.compression != 0 ? QStringLiteral("True") : QStringLiteral("False"));
    l.planes = QStringLiteral("Number of Planes: %1").arg(info.planes);
    return l;
}

} // namespace quillon
