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
    m_path = folder + u'/' + programName + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose process is gone is stale at once; a living owner keeps it however old.
    m_lock->setStaleLockTime(0);
    m_owned = m_lock->tryLock(0);
}

} // namespace platform
