/*
 * Tests platform::SingleInstance, which takes a per-program lock file under XDG_RUNTIME_DIR. A
 * second holder of the same name is refused, another name gets its own lock, the lock frees when
 * its holder is destroyed, and a stale lock left by a dead process is taken over. The fixture
 * points XDG_RUNTIME_DIR at a private temporary directory and restores the old value afterwards.
 */
#include "platform/single_instance.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_old = qgetenv("XDG_RUNTIME_DIR");
        // The directory is limited to owner access, as a runtime directory is expected to be.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_old); }
    QTemporaryDir m_dir;
    QByteArray m_old;
};

TEST_F(SingleInstanceTest, SecondInstanceOfTheSameProgramIsRefused)
{
    SingleInstance first(QStringLiteral("pomku"));
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.lockFilePath().startsWith(m_dir.path()));
    SingleInstance second(QStringLiteral("pomku"));
    EXPECT_FALSE(second.acquire());
    SingleInstance editor(QStringLiteral("pomkuopt"));
    EXPECT_TRUE(editor.acquire()) << "each program has its own lock";
}

TEST_F(SingleInstanceTest, LockIsFreeAgainAfterTheHolderEnds)
{
    {
        SingleInstance first(QStringLiteral("pomku"));
        ASSERT_TRUE(first.acquire());
    }
    SingleInstance again(QStringLiteral("pomku"));
    EXPECT_TRUE(again.acquire());
}

TEST_F(SingleInstanceTest, LockLeftByACrashedProcessIsTakenOver)
{
    SingleInstance probe(QStringLiteral("pomku"));
    QFile stale(probe.lockFilePath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // QLockFile's own format: pid, application name, host name. Pid 2^22-1 is not running.
    stale.write("4194303\npomku\n");
    stale.write(QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_TRUE(probe.acquire());
}
