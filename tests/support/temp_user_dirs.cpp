/*
 * SetUp saves the three XDG variables and points each at its own owner-only subfolder of a fresh
 * temporary folder. TearDown restores the saved values and unsets those that were unset before.
 */
#include "temp_user_dirs.h"

#include <QDir>
#include <QFile>

namespace {
const char *const kVariables[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
const char *const kFolders[3] = {"/config", "/data", "/run"};
} // namespace

void TempUserDirsTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    for (int i = 0; i < 3; ++i) {
        m_old[i] = qgetenv(kVariables[i]);
        const QString folder = m_dir.path() + QLatin1String(kFolders[i]);
        QDir().mkpath(folder);
        // Owner-only access, as XDG_RUNTIME_DIR requires.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(kVariables[i], QFile::encodeName(folder));
    }
}

void TempUserDirsTest::TearDown()
{
    for (int i = 0; i < 3; ++i) {
        // qgetenv gives a null array for an unset variable, so null means unset rather than set to
        // empty.
        if (m_old[i].isNull())
            qunsetenv(kVariables[i]);
        else
            qputenv(kVariables[i], m_old[i]);
    }
}
