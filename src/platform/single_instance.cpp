/*
 * Takes a per-program lock file named "<programName>.lock" with QLockFile, without waiting. It
 * lives in the runtime folder, or in the temp folder when Qt reports no runtime folder.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString &programName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(programName + QStringLiteral(".lock"));
}

bool SingleInstance::acquire()
{
    // A second acquire() while the lock is held returns true and keeps the lock. Otherwise a fresh
    // QLockFile tries exactly once, with a zero timeout.
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    return m_lock->tryLock(0);
}

} // namespace platform
