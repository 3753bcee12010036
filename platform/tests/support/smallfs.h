#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kit::test {

// A small tmpfs of our own, for what a full or read-only disk does to a save. Mounting needs
// root; without it isMounted() is false and skipReason() says why. Unmounted when destroyed,
// so a failing test leaves no mount behind.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 bytes = 256 * 1024);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free byte with one filler file, then gives back about `room` bytes; true
    // once a write found the disk full.
    bool fill(qint64 room = 0);
    bool remountReadOnly();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace kit::test
