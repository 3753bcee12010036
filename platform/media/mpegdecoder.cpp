/*
 * Turns an MPEG audio file into interleaved stereo 16-bit samples and works out its length at open
 * time. Opening checks the path, counts the frames by their headers, then hands libmpg123 two
 * callbacks over a buffered descriptor. Later reads and seeks go to the library, which pulls its
 * bytes back through those callbacks. A successful open must come first: without a handle, reading
 * gives 0 frames and seeking returns false.
 */
#include "mpegdecoder.h"

#include <QFile>

#include <mpg123.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

void initLibrary()
{
    static std::once_flag once;
    // The flag is shared by the whole process, so decoders opened at the same moment on different
    // threads still initialise the library once.
    std::call_once(once, [] { mpg123_init(); });
}

// Past the first frame, any damaged stretch is searched through to the next good frame.
constexpr long kUnlimitedResync = -1;

} // namespace

// The decoder asks for a frame header and then its body: reading through a buffer of our
// own turns those two system calls a frame into one every few hundred frames.
struct BufferedFile
{
    int fd = -1;
    qint64 size = 0;
    qint64 pos = 0;
    // buf holds the file's bytes from bufStart up to bufStart + bufLen. pos is the library's read
    // position and may lie outside that range; the next read then refills from pos.
    qint64 bufStart = 0;
    qint64 bufLen = 0;
    QByteArray buf;

    static constexpr qint64 kCapacity = 128 * 1024;

    static mpg123_ssize_t read(void *handle, void *dst, size_t n)
    {
        auto *f = static_cast<BufferedFile *>(handle);
        auto *out = static_cast<char *>(dst);
        size_t done = 0;
        while (done < n && f->pos < f->size) {
            if (f->pos >= f->bufStart && f->pos < f->bufStart + f->bufLen) {
                // A request may straddle the buffer's end. With bufStart 0, bufLen 131072, pos
                // 131070 and n 4, this takes 2 bytes, the loop refills at 131072, and the next
                // pass takes the other 2.
                const qint64 take = qMin<qint64>(qint64(n - done), f->bufStart + f->bufLen - f->pos);
                memcpy(out + done, f->buf.constData() + (f->pos - f->bufStart), size_t(take));
                done += size_t(take);
                f->pos += take;
                continue;
            }
            if (f->buf.isEmpty())
                f->buf.resize(kCapacity);
            ssize_t r;
            do
                r = ::pread(f->fd, f->buf.data(), size_t(kCapacity), off_t(f->pos));
            while (r < 0 && errno == EINTR);
            // Bytes already copied are handed over first. pos stays at the failed spot, so the
            // next call tries it again and returns -1 if it still fails.
            if (r < 0)
                return done > 0 ? mpg123_ssize_t(done) : -1;
            // The file has become shorter than the size taken at open; this counts as its end.
            if (r == 0)
                break;
            f->bufStart = f->pos;
            f->bufLen = r;
        }
        return mpg123_ssize_t(done);
    }

    // Moves only pos and keeps the buffer, so a short jump inside it costs no system call. A
    // target past the end is accepted, and reading there gives 0 bytes.
    static off_t seek(void *handle, off_t offset, int whence)
    {
        auto *f = static_cast<BufferedFile *>(handle);
        qint64 target = offset;
        if (whence == SEEK_CUR)
            target += f->pos;
        else if (whence == SEEK_END)
            target += f->size;
        else if (whence != SEEK_SET)
            return -1;
        if (target < 0)
            return -1;
        f->pos = target;
        return off_t(target);
    }
};

MpegDecoder::MpegDecoder() = default;

MpegDecoder::~MpegDecoder()
{
    close();
}

// The order matters: the library handle reads through m_file, which reads through m_fd. m_error is
// left as it is, so a failed open can clean up and still report its reason.
void MpegDecoder::close()
{
    if (m_handle) {
        mpg123_close(m_handle);
        mpg123_delete(m_handle);
        m_handle = nullptr;
    }
    m_file.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_info = {};
    m_rate = 0;
    m_length = 0;
    m_next = 0;
    m_done = false;
    m_failed = false;
}

bool MpegDecoder::open(const QString &path, long outputRate)
{
    close();
    m_error = Error::None;
    if (path.isEmpty()) {
        m_error = Error::NoName;
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        m_error = Error::Missing;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        m_error = Error::NotRegularFile;
        return false;
    }
    // Non-blocking, so that a file swapped for a FIFO after the check cannot hang us.
    int fd = -1;
    do
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = errno == ENOENT ? Error::Missing : Error::Unreadable;
        return false;
    }
    // Checks the descriptor itself, since the path may name something else by now. It also
    // refreshes st, so the size used below is that of the file actually opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        m_error = Error::NotRegularFile;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    if (st.st_size == 0) {
        close();
        m_error = Error::Empty;
        return false;
    }

    m_info = scanMpegStream(fd, st.st_size);
    if (!m_info.ok || (!m_info.freeFormat && m_info.frames == 0)) {
        close();
        m_error = Error::NotMpeg;
        return false;
    }

    initLibrary();
    int err = MPG123_OK;
    m_handle = mpg123_new(nullptr, &err);
    if (!m_handle) {
        close();
        m_error = Error::Unreadable;
        return false;
    }
    // Without gapless trimming every frame plays in full, so sample positions are frame
    // positions and the length counted from the headers is the length decoded.
    mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_param(m_handle, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    // Clears the accepted formats so that only stereo 16-bit is allowed below. Every output frame
    // is then 4 bytes, mono files included, which read() relies on.
    mpg123_format_none(m_handle);
    if (outputRate > 0) {
        mpg123_format(m_handle, outputRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    } else {
        const long *rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(m_handle, rates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    m_file = std::make_unique<BufferedFile>();
    m_file->fd = fd;
    m_file->size = st.st_size;
    if (mpg123_replace_reader_handle(m_handle, &BufferedFile::read, &BufferedFile::seek, nullptr) != MPG123_OK
        || mpg123_open_handle(m_handle, m_file.get()) != MPG123_OK
        || mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
        close();
        m_error = Error::NotMpeg;
        return false;
    }
    // Set after the first frame has been found, so the search for that one keeps the library's
    // default limit.
    mpg123_param(m_handle, MPG123_RESYNC_LIMIT, kUnlimitedResync, 0);
    m_rate = rate;

    qint64 fileFrames = m_info.samples;
    if (m_info.freeFormat) {
        // The headers gave no frame count here, so the library walks the file itself. Its length
        // is already in output samples and needs no rate conversion.
        mpg123_scan(m_handle);
        fileFrames = mpg123_length(m_handle);
        if (fileFrames <= 0) {
            close();
            m_error = Error::NotMpeg;
            return false;
        }
        m_length = fileFrames;
    } else {
        const long fileRate = m_info.first.sampleRate;
        // Rounded to the nearest frame: 1152 samples at 44100 Hz played at 48000 Hz come to
        // 1253.88, so 1254.
        m_length = rate == fileRate ? fileFrames
                                    : qint64((long double)fileFrames * rate / fileRate + 0.5L);
    }
    return true;
}

qint64 MpegDecoder::read(qint16 *out, qint64 frames)
{
    if (!m_handle || frames <= 0)
        return 0;
    qint64 got = 0;
    while (got < frames && !m_done) {
        size_t bytes = 0;
        const int r = mpg123_read(m_handle, reinterpret_cast<unsigned char *>(out + got * 2),
                                  size_t(frames - got) * 4, &bytes);
        // Counted before the result is looked at, because the call that reports the end or an
        // error can still have delivered samples.
        got += qint64(bytes / 4);
        if (r == MPG123_OK || r == MPG123_NEW_FORMAT)
            continue;
        m_done = true;
        m_failed = r != MPG123_DONE;
    }
    m_next += got;
    return got;
}

bool MpegDecoder::seek(qint64 frame)
{
    if (!m_handle)
        return false;
    // Seeking to m_length itself is allowed.
    frame = qBound<qint64>(0, frame, m_length);
    const off_t r = mpg123_seek(m_handle, off_t(frame), SEEK_SET);
    if (r < 0)
        return false;
    // Takes the position the library reports, not the one requested. Clearing the two flags below
    // lets a stream that had ended be read again.
    m_next = r;
    m_done = false;
    m_failed = false;
    return true;
}

} // namespace kit
