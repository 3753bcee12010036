#include "picturedamage.h"

#include <QIODevice>
#include <QLoggingCategory>

#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

namespace quillon {

namespace {

thread_local ReaderWarnings *t_collecting = nullptr;
QtMessageHandler g_previousHandler = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// The picture readers' own categories; others (a colour profile Qt does not know, say)
// speak of no damage.
bool fromAReader(const char *category)
{
    return category && std::strncmp(category, "qt.gui.imageio", 14) == 0;
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (t_collecting && type != QtDebugMsg && type != QtInfoMsg && fromAReader(context.category))
        t_collecting->add(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// The readers' warnings are wanted even where logging rules would hide them.
void keepReaderWarnings(QLoggingCategory *category)
{
    if (g_previousFilter)
        g_previousFilter(category);
    if (fromAReader(category->categoryName()))
        category->setEnabled(QtWarningMsg, true);
}

// Reads a file forward in pieces, so a walk over a large file costs one pass.
class Bytes
{
public:
    explicit Bytes(QIODevice &d) : m_d(d), m_size(d.size()) {}
    qint64 size() const { return m_size; }
    bool at(qint64 pos, uint8_t &b)
    {
        if (pos < 0 || pos >= m_size)
            return false;
        if (pos < m_start || pos >= m_start + m_buf.size()) {
            if (!m_d.seek(pos))
                return false;
            m_buf = m_d.read(64 * 1024);
            m_start = pos;
            if (m_buf.isEmpty())
                return false;
        }
        b = uint8_t(m_buf[pos - m_start]);
        return true;
    }
    // A little-endian value; false when the file ends first.
    bool le(qint64 pos, int width, uint32_t &v)
    {
        v = 0;
        for (int i = width - 1; i >= 0; --i) {
            uint8_t b;
            if (!at(pos + i, b))
                return false;
            v = (v << 8) | b;
        }
        return true;
    }

private:
    QIODevice &m_d;
    qint64 m_size;
    QByteArray m_buf;
    qint64 m_start = 0;
};

QString endsEarly(qint64 size, qint64 needed)
{
    return QStringLiteral("The file ends after %1 of the %2 bytes its header calls for.").arg(size).arg(needed);
}

QString missingBitmapData(Bytes &f)
{
    uint32_t offBits, headerSize;
    if (!f.le(10, 4, offBits) || !f.le(14, 4, headerSize))
        return {};
    uint32_t w, h, bits, compression = 0, sizeImage = 0;
    qint64 width, height;
    if (headerSize == 12) {
        if (!f.le(18, 2, w) || !f.le(20, 2, h) || !f.le(24, 2, bits))
            return {};
        width = w;
        height = h;
    } else if (headerSize >= 40) {
        if (!f.le(18, 4, w) || !f.le(22, 4, h) || !f.le(28, 2, bits) || !f.le(30, 4, compression)
            || !f.le(34, 4, sizeImage))
            return {};
        width = qAbs(qint64(int32_t(w)));
        height = qAbs(qint64(int32_t(h)));
    } else {
        return {};
    }
    const qint64 start = std::max<qint64>(offBits, 14 + qint64(headerSize));
    qint64 data = 0;
    switch (compression) {
    case 0: // plain rows, each padded to 4 bytes
    case 3: // the same, with bit-field masks
    case 6: {
        const qint64 stride = (width * bits + 31) / 32 * 4;
        if (stride > 0 && height > (std::numeric_limits<qint64>::max() - start) / stride)
            return endsEarly(f.size(), std::numeric_limits<qint64>::max());
        data = stride * height;
        break;
    }
    case 1: // run-length coded: the header gives the coded size
    case 2:
        data = sizeImage;
        break;
    default:
        return {};
    }
    const qint64 needed = start + data;
    return f.size() >= needed ? QString() : endsEarly(f.size(), needed);
}

QString missingGifData(Bytes &f)
{
    const QString cut = QStringLiteral("The file ends inside its picture.");
    auto colourTable = [](uint8_t flags) { return (flags & 0x80) ? 3 * (qint64(2) << (flags & 7)) : 0; };
    // Sub-blocks from pos to their empty terminator; the position after it, or -1.
    auto subBlocks = [&](qint64 pos) -> qint64 {
        for (;;) {
            uint8_t n;
            if (!f.at(pos, n))
                return -1;
            pos += 1 + n;
            if (n == 0)
                return pos;
        }
    };
    uint8_t flags;
    if (!f.at(10, flags))
        return {};
    qint64 pos = 13 + colourTable(flags);
    for (;;) {
        uint8_t block;
        if (!f.at(pos, block))
            return cut;
        if (block == 0x21) { // extension: label, then sub-blocks
            pos = subBlocks(pos + 2);
            if (pos < 0)
                return cut;
        } else if (block == 0x2C) { // the first picture: descriptor, colours, code size, data
            uint8_t own;
            if (!f.at(pos + 9, own))
                return cut;
            return subBlocks(pos + 10 + colourTable(own) + 1) < 0 ? cut : QString();
        } else {
            return {}; // the trailer, or what the reader judged itself
        }
    }
}

} // namespace

ReaderWarnings::ReaderWarnings()
    : m_outer(t_collecting)
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        g_previousHandler = qInstallMessageHandler(collect);
        g_previousFilter = QLoggingCategory::installFilter(keepReaderWarnings);
    });
    t_collecting = this;
}

ReaderWarnings::~ReaderWarnings()
{
    t_collecting = m_outer;
}

QString missingPictureData(const QByteArray &kind, QIODevice &file)
{
    Bytes bytes(file);
    if (kind == "bmp")
        return missingBitmapData(bytes);
    if (kind == "gif")
        return missingGifData(bytes);
    return {};
}

} // namespace quillon
