#include "singleinstance.h"

#include <QLockFile>

namespace kit {

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lock(std::make_unique<QLockFile>(lockPath))
{
    // Age alone never makes a lock stale: a copy may run for days. A lock whose process has
    // ended is still found stale.
    m_lock->setStaleLockTime(0);
    m_held = m_lock->tryLock(0);
    m_otherRunning = !m_held && m_lock->error() == QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

} // namespace kit
