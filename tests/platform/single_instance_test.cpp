#include "platform/single_instance.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, OnlyTheFirstHoldsTheLockAndAStaleOneIsTakenOver)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    {
        auto first = std::make_unique<platform::SingleInstance>(QStringLiteral("pomkuopt"));
        EXPECT_TRUE(first->isOnlyInstance());
        EXPECT_EQ(first->lockFilePath(), dir.path() + QStringLiteral("/pomkuopt.lock"));
        EXPECT_FALSE(platform::SingleInstance(QStringLiteral("pomkuopt")).isOnlyInstance());
        EXPECT_TRUE(platform::SingleInstance(QStringLiteral("pomku")).isOnlyInstance()) << "one lock per program";
        first.reset();
        EXPECT_TRUE(platform::SingleInstance(QStringLiteral("pomkuopt")).isOnlyInstance());
    }
    // A crashed instance left its lock behind: its process is gone, so the lock is stale.
    QFile stale(dir.path() + QStringLiteral("/pomkuopt.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("999999\npomkuopt\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_TRUE(platform::SingleInstance(QStringLiteral("pomkuopt")).isOnlyInstance());
    qputenv("XDG_RUNTIME_DIR", old);
}

} // namespace
