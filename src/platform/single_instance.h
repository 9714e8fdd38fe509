#pragma once
// "Is this program already running?": a lock file per program in the user's runtime
// folder, released when the process ends, even by a crash.

#include <QLockFile>
#include <QString>

#include <memory>

namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString &programName);
    // True when this process now holds the program's lock; false when another instance does.
    bool acquire();
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
