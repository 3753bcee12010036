/*
 * Mounts a size-limited tmpfs on a temporary folder and can fill it or turn it read-only. The
 * constructor stops at the first obstacle, leaving a reason and m_mounted false, so callers check
 * isMounted() before using fill() or remountReadOnly(), which do not check it themselves.
 */
#include "smallfs.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace kit::test {

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("mounting a small tmpfs needs root");
        return;
    }
    if (!m_dir.isValid()) {
        m_reason = QStringLiteral("no temporary folder to mount on");
        return;
    }
    const QByteArray where = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0) {
        m_reason = QStringLiteral("tmpfs cannot be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // Runs before m_dir is destroyed, so the folder is no longer a mount point when it is removed.
    // MNT_DETACH works even while a file there is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::fill(qint64 room)
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    // Big blocks first, then single bytes to take the last page.
    const QByteArray block(4096, 'f');
    // A short or failed write ends the loop.
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    // Cuts the filler's tail; a room larger than the filler empties it instead of giving a
    // negative size.
    return room == 0 || filler.resize(std::max<qint64>(0, filler.size() - room));
}

bool SmallFileSystem::remountReadOnly()
{
    const QByteArray where = QFile::encodeName(m_dir.path());
    // MS_REMOUNT changes the flags of the existing mount, so source and type are not needed.
    return ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace kit::test
