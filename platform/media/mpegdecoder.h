#pragma once

#include "mpegstreaminfo.h"

#include <QString>

#include <memory>

struct mpg123_handle_struct;

namespace kit {

struct BufferedFile;

// An MP3 (MPEG 1, 2 and 2.5, layers I to III) file decoded by libmpg123 to interleaved
// stereo 16-bit samples. Opens regular files only, without blocking on anything else.
class MpegDecoder
{
public:
    enum class Error { None, NoName, Missing, NotRegularFile, Empty, Unreadable, NotMpeg };

    MpegDecoder();
    ~MpegDecoder();
    MpegDecoder(const MpegDecoder &) = delete;
    MpegDecoder &operator=(const MpegDecoder &) = delete;

    // outputRate 0 keeps the file's own rate; another value resamples to it.
    bool open(const QString &path, long outputRate = 0);
    void close();
    bool isOpen() const { return m_handle != nullptr; }
    Error error() const { return m_error; }

    long sampleRate() const { return m_rate; }         // of the output
    long fileSampleRate() const { return m_info.first.sampleRate; }
    qint64 lengthFrames() const { return m_length; }   // output frames (samples per channel)
    const MpegStreamInfo &streamInfo() const { return m_info; }

    // Decodes up to frames stereo frames; fewer only at the end of the stream.
    qint64 read(qint16 *out, qint64 frames);
    bool atEnd() const { return m_done; }
    bool failed() const { return m_failed; }  // the stream stopped on an error it could not skip

    bool seek(qint64 frame);
    qint64 tell() const { return m_next; }

private:
    mpg123_handle_struct *m_handle = nullptr;
    std::unique_ptr<BufferedFile> m_file;
    int m_fd = -1;
    Error m_error = Error::None;
    MpegStreamInfo m_info;
    long m_rate = 0;
    qint64 m_length = 0;
    qint64 m_next = 0;
    bool m_done = false;
    bool m_failed = false;
};

} // namespace kit
