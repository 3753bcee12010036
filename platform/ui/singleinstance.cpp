#include "singleinstance.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace kit {

// The lock is the system's own lock on the open file: it ends with the process however the
// process ends, so a file left behind is never mistaken for a running copy. Nothing is
// synced to disk: the lock matters only while the program runs, and a sync can cost a start
// tens of milliseconds. The file is never opened through a symbolic link.
SingleInstance::SingleInstance(const QString &lockPath)
    : m_path(lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_otherRunning = errno == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_held = true;
    // Who holds it, for a person who looks; the lock holds without the note.
    const std::string pid = std::to_string(::getpid()) + '\n';
    if (::ftruncate(m_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(m_fd, pid.data(), pid.size());
    }
}

SingleInstance::~SingleInstance()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so no other copy can take a lock on a file that goes away.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

} // namespace kit
