#include "savefile.h"

#include "filerights.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Writes every byte straight to the file's descriptor, checking each write: Qt's own commit
// ignores a failed final flush of its buffer, which would put an empty file in place of the
// old one on a full disk, and a write the disk cuts short sets no error in Qt. Writing the
// rest again makes the system give its reason ("No space left on device").
bool writeChecked(QFileDevice &file, const QByteArray &bytes, QString *error)
{
    const int fd = file.handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            setError(error, n < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                  : QStringLiteral("The file could not be written whole."));
            return false;
        }
        done += n;
    }
    return true;
}

// The process's umask, read without setting it (umask() sets as it reads, under the feet of
// any other thread making a file).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The permission bits of the file that the save replaces, or what a new file gets under the
// umask (a link under the name is no file of ours).
mode_t replacedFileMode(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0777;
    return 0666 & ~currentUmask();
}

bool saveFollowingLinks(const QString &path, const QByteArray &bytes, QString *error)
{
    // The save replaces by renaming, which would pass over a file the user made read-only.
    if (isReadOnlyFile(path)) {
        setError(error, QStringLiteral("the file is read-only; it was not replaced"));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, file.errorString());
        return false;
    }
    if (!writeChecked(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

// A temporary file beside the name, renamed over it: rename() replaces the directory entry,
// so a link under the name is replaced and whatever it points at stays as it was.
bool saveReplacingLink(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        setError(error, QStringLiteral("A folder of that name is in the way."));
        return false;
    }
    QTemporaryFile file(info.absolutePath() + u'/' + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        setError(error, file.errorString());
        return false;
    }
    // The temporary file is made private; the file it becomes has the old one's rights.
    ::fchmod(file.handle(), replacedFileMode(info.absoluteFilePath()));
    if (!writeChecked(file, bytes, error))
        return false; // the temporary file removes itself
    if (::fsync(file.handle()) != 0) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QByteArray from = QFile::encodeName(file.fileName());
    const QByteArray to = QFile::encodeName(info.absoluteFilePath());
    file.close();
    if (std::rename(from.constData(), to.constData()) != 0) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    file.setAutoRemove(false); // it now lives under the final name
    return true;
}

} // namespace

bool saveFile(const QString &path, const QByteArray &bytes, QString *error, SaveLinks links)
{
    return links == SaveLinks::Replace ? saveReplacingLink(path, bytes, error)
                                       : saveFollowingLinks(path, bytes, error);
}

} // namespace kit
