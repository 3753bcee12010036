#pragma once

#include <QtGlobal>

namespace kit {

// One MPEG audio frame header, decoded from its four bytes.
struct MpegFrameHeader
{
    int version = 0;      // 1, 2, or 25 for MPEG 2.5
    int layer = 0;        // 1..3
    int bitrateKbps = 0;  // 0: free format
    int sampleRate = 0;
    int channels = 0;
    int bytes = 0;        // whole frame, header included; 0 for free format
    int samples = 0;      // per channel
    bool crc = false;
};

// False for anything that is not a valid header (reserved values, bad sync).
bool parseMpegFrameHeader(quint32 word, MpegFrameHeader *out);

// What a walk over every frame header of a file found. The frame count excludes an
// encoder's info frame, which decoders do not play.
struct MpegStreamInfo
{
    bool ok = false;
    bool freeFormat = false;  // frame sizes unknown from headers: frames/samples not counted
    MpegFrameHeader first;
    qint64 firstOffset = 0;
    qint64 frames = 0;
    qint64 samples = 0;       // per channel, at first.sampleRate
    qint64 skippedBytes = 0;  // damaged or foreign bytes stepped over between frames
    bool estimated = false;   // the walk gave up in damage: frames/samples after it are guessed
};

// Searching through more damage than this costs seconds on a large file; the rest of the
// file is then estimated from the frames walked so far.
constexpr qint64 MpegDamageBudget = 64LL * 1024 * 1024;

// Walks the frame headers of an open regular file (read with pread, so the file offset is
// untouched). Skips leading ID3v2 tags and resynchronises over damaged stretches, searching
// at most damageBudget bytes of damage in all.
MpegStreamInfo scanMpegStream(int fd, qint64 size, qint64 damageBudget = MpegDamageBudget);

} // namespace kit
