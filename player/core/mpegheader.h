#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace mp3 {

// Bit rates in kbps by column (4 x ID + layer code) and row (bit-rate index).
using BitrateTable = std::array<std::array<int16_t, 16>, 8>;

// Built from its fourteen row texts: six three-digit values each, for columns 7, 6, 5, 3, 2, 1.
BitrateTable buildBitrateTable();

// The 16 bits that begin four bits into dIN (two or three bytes): the low half of byte 1 and
// the high half of byte 2, then the low half of byte 2 and the high half of the last byte.
QByteArray shift_those_bits(const QByteArray &dIN);

// How many bytes of a file the reader looks at, read in one read.
constexpr int HeaderReadBytes = 4096;

// The whole length of an ID3v2 tag that these first bytes of a file begin with (its 10-byte
// header, the size its header gives, and 10 more for a footer), or 0 when they begin with none.
qint64 id3v2TagLength(const QByteArray &head);

struct MpegHeaderInfo
{
    bool ok = false;           // a sync was found in a whole read
    int32_t actual_bitrate = 0; // bits per second
    double kbps = 0;
    QString mpegText;          // "MPEG-1", "MPEG-2", or "MPEG-I" to "MPEG-III" by the layer
    QString infoText;          // four lines joined by LF
    QString sampleRate;        // in Hz as decimal text; empty for a reserved code
};

// Decodes the first frame sync's header in a read of readHeaderBytes; a read shorter than
// HeaderReadBytes, no sync, or a sync too near the end gives ok false.
MpegHeaderInfo readMpegHeader(const QByteArray &bytes, const BitrateTable &table);

// The first HeaderReadBytes of a regular file, in one read, or for a file that begins with an
// ID3v2 tag the HeaderReadBytes after the tag; fewer when the file holds fewer (none when the
// tag claims more than the file) or cannot be read. Never creates a file, nor waits on
// anything but a regular file.
QByteArray readHeaderBytes(const QString &path);

} // namespace mp3
