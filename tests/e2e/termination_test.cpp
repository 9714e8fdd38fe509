// A session that ends while pomku still asks its first-run question must end pomku too,
// not leave it waiting behind a box nobody will ever answer.

#include "e2e_fixture.h"
#include "pump.h"
#include "temp_user_dirs.h"

#include <QFile>
#include <QProcess>

#include <csignal>

namespace {

class TerminationTest : public TempUserDirsTest {};

TEST_F(TerminationTest, SignalDuringTheFirstRunQuestionEndsTheProgram)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X display (scripts/test runs this under Xvfb)";
    const QString binary = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/app/pomku");
    ASSERT_TRUE(QFile::exists(binary)) << binary.toStdString();
    QProcess pomku;
    pomku.setProcessChannelMode(QProcess::ForwardedChannels);
    pomku.start(binary, {}); // an empty store: no account, so it asks to register one
    ASSERT_TRUE(pomku.waitForStarted());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !windowWithTitle(QStringLiteral("^ザポ$")).isEmpty(); }, 30000))
        << "the first-run question did not come";

    ::kill(pid_t(pomku.processId()), SIGTERM);
    const bool ended = pomku.waitForFinished(20000);
    if (!ended) {
        pomku.kill();
        pomku.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "pomku kept running after the signal";
    EXPECT_EQ(pomku.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pomku.exitCode(), 0);
}

} // namespace
