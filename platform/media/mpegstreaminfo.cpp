#include "mpegstreaminfo.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace kit {

namespace {

constexpr int kBitrates[5][16] = {
    // MPEG 1, layers I, II, III
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1},
    // MPEG 2 and 2.5, layer I, then layers II and III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
};
constexpr int kRates[3] = {44100, 48000, 32000};

// Bits that stay the same in every frame of one stream: sync, version, layer, rate.
constexpr quint32 kStreamMask = 0xFFFE0C00u;

// Looking further than this for the first frame means the file is not MPEG audio.
constexpr qint64 kFirstFrameSearch = 64 * 1024;

// Reads a file through a window of a few hundred kilobytes, without moving its offset.
class ByteWindow
{
public:
    ByteWindow(int fd, qint64 size) : m_fd(fd), m_size(size) {}

    qint64 size() const { return m_size; }

    // n bytes at off, or nullptr when they are not all in the file.
    const uchar *get(qint64 off, int n)
    {
        if (off < 0 || n < 0 || off + n > m_size)
            return nullptr;
        if (off < m_start || off + n > m_start + m_len) {
            if (!fill(off))
                return nullptr;
            if (off + n > m_start + m_len)
                return nullptr;
        }
        return reinterpret_cast<const uchar *>(m_buf.constData()) + (off - m_start);
    }

    // How many bytes from off are in the window now (filling it if off is outside).
    const uchar *span(qint64 off, qint64 *len)
    {
        if (off < m_start || off >= m_start + m_len) {
            if (!fill(off)) {
                *len = 0;
                return nullptr;
            }
        }
        *len = m_start + m_len - off;
        return reinterpret_cast<const uchar *>(m_buf.constData()) + (off - m_start);
    }

private:
    bool fill(qint64 off)
    {
        if (m_buf.isEmpty())
            m_buf.resize(kChunk);
        qint64 got = 0;
        while (got < kChunk && off + got < m_size) {
            const ssize_t r = ::pread(m_fd, m_buf.data() + got, size_t(kChunk - got), off_t(off + got));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            got += r;
        }
        m_start = off;
        m_len = got;
        return got > 0;
    }

    static constexpr qint64 kChunk = 256 * 1024;
    int m_fd;
    qint64 m_size;
    QByteArray m_buf;
    qint64 m_start = 0;
    qint64 m_len = 0;
};

quint32 word(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

bool headerAt(ByteWindow &w, qint64 off, MpegFrameHeader *h, quint32 *raw)
{
    const uchar *p = w.get(off, 4);
    if (!p)
        return false;
    *raw = word(p);
    return parseMpegFrameHeader(*raw, h);
}

// A frame is believed when its successor starts right after it (or the file ends there).
bool plausibleFrameAt(ByteWindow &w, qint64 off, quint32 ref, bool anyRef, MpegFrameHeader *h)
{
    quint32 raw = 0;
    if (!headerAt(w, off, h, &raw) || h->bytes == 0)
        return false;
    if (!anyRef && (raw & kStreamMask) != ref)
        return false;
    const qint64 next = off + h->bytes;
    if (next > w.size())
        return false;
    if (next == w.size())
        return true;
    MpegFrameHeader h2;
    quint32 raw2 = 0;
    if (!headerAt(w, next, &h2, &raw2))
        return w.get(next, 3) && std::memcmp(w.get(next, 3), "TAG", 3) == 0;
    return (raw2 & kStreamMask) == (raw & kStreamMask);
}

// The next believable frame at or after from (and before limit); -1 when there is none.
qint64 resync(ByteWindow &w, qint64 from, qint64 limit, quint32 ref, bool anyRef, MpegFrameHeader *h)
{
    qint64 off = from;
    while (off < limit) {
        qint64 len = 0;
        const uchar *p = w.span(off, &len);
        if (!p)
            return -1;
        len = std::min(len, limit - off);
        const void *hit = std::memchr(p, 0xFF, size_t(len));
        if (!hit) {
            off += len;
            continue;
        }
        off += static_cast<const uchar *>(hit) - p;
        if (plausibleFrameAt(w, off, ref, anyRef, h))
            return off;
        ++off;
    }
    return -1;
}

qint64 skipId3v2(ByteWindow &w, qint64 off)
{
    for (;;) {
        const uchar *p = w.get(off, 10);
        if (!p || std::memcmp(p, "ID3", 3) != 0 || p[3] == 0xFF || p[4] == 0xFF
            || ((p[6] | p[7] | p[8] | p[9]) & 0x80))
            return off;
        const qint64 body = qint64(p[6]) << 21 | qint64(p[7]) << 14 | qint64(p[8]) << 7 | p[9];
        off += 10 + body + ((p[5] & 0x10) ? 10 : 0);
    }
}

// An encoder's info frame (Xing, Info or VBRI) carries no audio of its own.
bool isInfoFrame(ByteWindow &w, qint64 off, const MpegFrameHeader &h)
{
    if (h.layer != 3)
        return false;
    const int side = h.version == 1 ? (h.channels == 1 ? 17 : 32) : (h.channels == 1 ? 9 : 17);
    // Encoders leave the check word out of the info frame even in a CRC-protected stream;
    // some put it in, so both places are looked at.
    for (const int at : {4 + side, h.crc ? 6 + side : 4 + side}) {
        if (const uchar *p = w.get(off + at, 4); p && h.bytes >= at + 4
            && (std::memcmp(p, "Xing", 4) == 0 || std::memcmp(p, "Info", 4) == 0))
            return true;
    }
    if (const uchar *p = w.get(off + 36, 4); p && h.bytes >= 40 && std::memcmp(p, "VBRI", 4) == 0)
        return true;
    return false;
}

} // namespace

bool parseMpegFrameHeader(quint32 h, MpegFrameHeader *out)
{
    if ((h & 0xFFE00000u) != 0xFFE00000u)
        return false;
    const int v = int(h >> 19) & 3;
    const int l = int(h >> 17) & 3;
    const int bri = int(h >> 12) & 15;
    const int sri = int(h >> 10) & 3;
    if (v == 1 || l == 0 || bri == 15 || sri == 3 || (h & 3) == 2)
        return false;
    MpegFrameHeader r;
    r.version = v == 3 ? 1 : v == 2 ? 2 : 25;
    r.layer = 4 - l;
    r.crc = ((h >> 16) & 1) == 0;
    r.sampleRate = kRates[sri] / (r.version == 1 ? 1 : r.version == 2 ? 2 : 4);
    const int table = r.version == 1 ? r.layer - 1 : (r.layer == 1 ? 3 : 4);
    r.bitrateKbps = kBitrates[table][bri];
    r.channels = ((h >> 6) & 3) == 3 ? 1 : 2;
    const int pad = int(h >> 9) & 1;
    if (r.layer == 1) {
        r.samples = 384;
        if (r.bitrateKbps)
            r.bytes = (12000 * r.bitrateKbps / r.sampleRate + pad) * 4;
    } else {
        r.samples = (r.layer == 3 && r.version != 1) ? 576 : 1152;
        const int k = r.samples / 8;  // 144 or 72
        if (r.bitrateKbps)
            r.bytes = k * 1000 * r.bitrateKbps / r.sampleRate + pad;
    }
    *out = r;
    return true;
}

MpegStreamInfo scanMpegStream(int fd, qint64 size, qint64 damageBudget)
{
    MpegStreamInfo info;
    ByteWindow w(fd, size);
    const qint64 start = skipId3v2(w, 0);
    if (start >= size)
        return info;

    MpegFrameHeader h;
    const qint64 first = resync(w, start, std::min(size, start + kFirstFrameSearch), 0, true, &h);
    if (first < 0) {
        // Free-format streams give no frame size in their headers; take the first header as is.
        quint32 raw = 0;
        if (headerAt(w, start, &h, &raw) && h.bitrateKbps == 0) {
            info.ok = true;
            info.freeFormat = true;
            info.first = h;
            info.firstOffset = start;
        }
        return info;
    }
    info.ok = true;
    info.first = h;
    info.firstOffset = first;
    const quint32 ref = w.get(first, 4) ? (word(w.get(first, 4)) & kStreamMask) : 0;

    qint64 off = first;
    if (isInfoFrame(w, off, h))
        off += h.bytes;
    qint64 audioBytes = 0;
    for (;;) {
        quint32 raw = 0;
        MpegFrameHeader f;
        if (headerAt(w, off, &f, &raw) && (raw & kStreamMask) == ref && f.bytes > 0
            && off + f.bytes <= size) {
            ++info.frames;
            info.samples += f.samples;
            audioBytes += f.bytes;
            off += f.bytes;
            continue;
        }
        if (off + 128 == size && w.get(off, 3) && std::memcmp(w.get(off, 3), "TAG", 3) == 0)
            break;
        const qint64 budgetLeft = std::max<qint64>(damageBudget - info.skippedBytes, 0);
        const qint64 limit = std::min(size, off + 1 + budgetLeft);
        const qint64 next = resync(w, off + 1, limit, ref, false, &f);
        if (next < 0) {
            if (limit < size && audioBytes > 0) {
                // The rest is taken to be audio at the average frame size walked so far.
                const long double rest = size - off;
                const qint64 frames = info.frames, samples = info.samples;
                info.frames += qint64(rest * frames / audioBytes);
                info.samples += qint64(rest * samples / audioBytes);
                info.skippedBytes += limit - off;
                info.estimated = true;
            }
            break;
        }
        info.skippedBytes += next - off;
        off = next;
    }
    return info;
}

} // namespace kit
