#pragma once

#include <QString>

namespace kit {

// The previous-instance test: a lock file that is held for as long as the program runs.
// A lock left behind by a copy that crashed is found stale (its process is gone) and taken
// over, so it never keeps the program from starting.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another running copy holds the lock. A lock that cannot be made at all (a
    // folder that cannot be written) does not count as another copy.
    bool anotherIsRunning() const { return m_otherRunning; }
    bool holdsLock() const { return m_held; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_otherRunning = false;
    bool m_held = false;
};

} // namespace kit
