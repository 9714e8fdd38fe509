/*
 * Runs the built editor twice under the offscreen Qt platform and checks that the second start
 * exits normally with code 0 while the first keeps running. start() returns a new QProcess that
 * the caller owns, and each test wraps it in a unique_ptr.
 */
#include "temp_user_dirs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

class PomkuoptProcessTest : public TempUserDirsTest {
protected:
    QProcess *start()
    {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->start(qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/app/pomkuopt"), {});
        return p;
    }
};

TEST_F(PomkuoptProcessTest, SecondInstanceEndsSilently)
{
    if (qEnvironmentVariableIsEmpty("POMKU_BINARY_DIR"))
        GTEST_SKIP() << "run through ctest";
    std::unique_ptr<QProcess> first(start());
    ASSERT_TRUE(first->waitForStarted(10000));
    const QString lock = root() + QStringLiteral("/run/pomkuopt.lock");
    QElapsedTimer clock;
    clock.start();
    // Polls until the first process has created its lock file. waitForFinished(50) doubles as a 50
    // ms pause that ends early if the process dies, and the loop gives up after 10 s.
    while (!QFile::exists(lock) && clock.elapsed() < 10000)
        first->waitForFinished(50);
    ASSERT_TRUE(QFile::exists(lock));

    std::unique_ptr<QProcess> second(start());
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();
    first->waitForFinished(5000);
}

} // namespace
