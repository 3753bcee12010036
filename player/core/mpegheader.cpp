/*
 * Finds the first MPEG audio frame header near the start of a file and decodes it. readHeaderBytes
 * fetches one block, measures a leading ID3v2 tag with id3v2TagLength and, if there is one, reads
 * again behind it. readMpegHeader then scans the block for twelve set bits and turns the bits
 * after them into rates and display text. It takes the bit-rate table as an argument, so
 * buildBitrateTable has to run first. Failures come back as an empty block or as a result whose ok
 * is false.
 */
#include "mpegheader.h"

#include "core/regularfile.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace mp3 {

BitrateTable buildBitrateTable()
{
    static const char *const rows[14] = {
        "032,032,032,032,008,008,", "064,048,040,048,016,016,", "096,056,048,056,024,024,",
        "128,064,056,064,032,032,", "160,080,064,080,040,040,", "192,096,080,096,048,048,",
        "224,112,096,112,056,056,", "256,128,112,128,064,064,", "288,160,128,144,080,080,",
        "320,192,160,160,096,096,", "352,224,192,176,112,112,", "384,256,224,192,128,128,",
        "416,320,256,224,144,144,", "448,384,320,256,160,160,"};
    static const int columns[6] = {7, 6, 5, 3, 2, 1};
    BitrateTable t{};
    for (int r = 0; r < 14; ++r) {
        const QByteArray text(rows[r]);
        // Each value takes four characters with its comma, so value v starts at 4 * v. In row text
        // 8, value 2 is 128 and lands in column 5, index 9. Indexes 0 and 15 and columns 0 and 4
        // are not written and stay 0.
        for (int v = 0; v < 6; ++v)
            t[size_t(columns[v])][size_t(r + 1)] = int16_t(text.mid(v * 4, 3).toInt());
    }
    return t;
}

QByteArray shift_those_bits(const QByteArray &dIN)
{
    if (dIN.size() < 2)
        return {};
    const auto b1 = quint8(dIN[0]);
    const auto b2 = quint8(dIN[1]);
    // With two bytes the second one also stands in as the last.
    const auto last = quint8(dIN[dIN.size() >= 3 ? 2 : 1]);
    QByteArray out(2, '\0');
    out[0] = char(((b1 & 0x0F) << 4) | (b2 >> 4));
    out[1] = char(((b2 & 0x0F) << 4) | (last >> 4));
    return out;
}

MpegHeaderInfo readMpegHeader(const QByteArray &bytes, const BitrateTable &table)
{
    MpegHeaderInfo info;
    if (bytes.size() < HeaderReadBytes)
        return info;
    const int n = HeaderReadBytes;
    auto b = [&](int k) { return quint8(bytes[k - 1]); };  // 1-based, as the scan is told
    auto from = [&](int k, int count) { return bytes.mid(k - 1, qMin(count, n - k + 1)); };
    int h1 = -1;
    int h2 = -1;
    for (int k = 1; k <= n - 1; ++k) {
        // Sync on a byte boundary. The header bits start halfway through byte k + 1, so they are
        // shifted into whole bytes: FF FB 90 44 gives h1 = B9 and h2 = 04, that is ID 1, layer
        // code 1, index 9 and rate code 0, or 128 kbps at 44100 Hz.
        if (b(k) == 255 && (b(k + 1) >> 4) == 15) {
            if (k == n - 1)
                return info;
            const QByteArray h = shift_those_bits(from(k + 1, 3));
            h1 = quint8(h[0]);
            h2 = quint8(h[1]);
            break;
        }
        const QByteArray s = shift_those_bits(from(k, 3));
        // Sync that starts half a byte in. It ends with byte k + 1, so the header is bytes k + 2
        // and k + 3 unshifted, and both must lie inside the block.
        if (quint8(s[0]) == 255 && (quint8(s[1]) >> 4) == 15) {
            if (k >= n - 2)
                return info;
            h1 = b(k + 2);
            h2 = b(k + 3);
            break;
        }
    }
    if (h1 < 0)
        return info;

    const int id = h1 >> 7;
    const int layer = (h1 >> 5) & 3;
    const int index = h1 & 0x0F;
    const int rateCode = h2 >> 6;
    info.ok = true;
    info.actual_bitrate = int32_t(table[size_t(4 * id + layer)][size_t(index)]) * 1000;
    info.kbps = info.actual_bitrate / 1000;
    info.mpegText = id ? QStringLiteral("MPEG-1") : QStringLiteral("MPEG-2");
    QString layerText;
    static const char *const layers[4] = {"", "Layer III", "Layer II", "Layer I"};
    static const char *const layerMpeg[4] = {"", "MPEG-III", "MPEG-II", "MPEG-I"};
    // Layer code 0 leaves the layer text empty and mpegText named after the ID; its table columns
    // hold 0, so the bit rate is 0 too.
    if (layer != 0) {
        layerText = QString::fromLatin1(layers[layer]);
        info.mpegText = QString::fromLatin1(layerMpeg[layer]);
    }
    static const int rates[8] = {22050, 24000, 16000, 0, 44100, 48000, 32000, 0};
    const int rate = rates[4 * id + rateCode];
    info.sampleRate = rate ? QString::number(rate) : QString();
    info.infoText = QStringList{QStringLiteral("ID: ") + (id ? QStringLiteral("MPEG-1") : QStringLiteral("MPEG-2")),
                                QStringLiteral("Layer: ") + layerText,
                                QStringLiteral("Bitrate: ") + QString::number(info.actual_bitrate),
                                QStringLiteral("Sample rate: ") + info.sampleRate}
                        .join(QLatin1Char('\n'));
    return info;
}

qint64 id3v2TagLength(const QByteArray &head)
{
    // "ID3", two version bytes that are not 0xFF, flags, and a size of four 7-bit bytes.
    if (head.size() < 10 || !head.startsWith("ID3") || quint8(head[3]) == 0xFF || quint8(head[4]) == 0xFF)
        return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i) {
        const auto b = quint8(head[i]);
        if (b & 0x80)
            return 0;
        // Seven bits a byte: 00 00 02 01 is 2 * 128 + 1 = 257, a tag of 267 bytes with its header.
        size = (size << 7) | b;
    }
    const bool footer = quint8(head[5]) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

namespace {

// Reads up to HeaderReadBytes at `offset` into out, in one read.
void readAt(int fd, qint64 offset, QByteArray &out)
{
    out.resize(HeaderReadBytes);
    ssize_t got = -1;
    do
        got = ::pread(fd, out.data(), size_t(HeaderReadBytes), off_t(offset));
    while (got < 0 && errno == EINTR);
    // A failed read leaves out empty; a short one keeps just the bytes received.
    out.resize(got > 0 ? qsizetype(got) : 0);
}

} // namespace

QByteArray readHeaderBytes(const QString &path)
{
    if (path.isEmpty())
        return {};
    const int fd = kit::openRegularFile(path, nullptr);
    if (fd < 0)
        return {};
    QByteArray out;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        readAt(fd, 0, out);
        // Most files begin with a tag, whose text (UTF-16's FF FE among it) is no frame.
        const qint64 tag = id3v2TagLength(out);
        // A tag that fills the file leaves no audio to scan, so the tag's own bytes are dropped.
        if (tag > 0 && tag >= qint64(st.st_size))
            out.clear();
        else if (tag > 0)
            readAt(fd, tag, out);
    }
    ::close(fd);
    return out;
}

} // namespace mp3
