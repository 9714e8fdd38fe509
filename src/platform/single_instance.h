#pragma once
// "Does another instance of this program run?": a lock file in the user's runtime folder,
// held for as long as the program runs. A lock left by a crashed instance is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace platform {

class SingleInstance {
public:
    // `programName` names the lock ("pomku", "pomkuopt"): one per program and user.
    explicit SingleInstance(const QString &programName);
    // True when this is the only running instance; the lock is then held until destruction.
    bool isOnlyInstance() const { return m_owned; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_owned = false;
};

} // namespace platform
