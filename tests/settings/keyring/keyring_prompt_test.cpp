// A locked keyring asks through its own prompter (gcr-prompter, a GTK window on the X display):
// answered with the keyring's password the read goes on; cancelled it is a Locked result. The
// prompter is driven with xdotool, as a user would answer it.

#include "private_session.h"

#include "settings/credential_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using settings::CredentialStore;
using settings::KeyringResult;
using settings::KeyringStatus;

const QByteArray kKeyringPassword = "login-keyring-pw";

keyringtest::PrivateSession *session = nullptr;

class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        session = new keyringtest::PrivateSession;
        ASSERT_TRUE(session->startBus(true, true)) << session->error().toStdString();
        ASSERT_TRUE(session->startKeyring(kKeyringPassword)) << session->error().toStdString();
    }
    void TearDown() override
    {
        delete session;
        session = nullptr;
    }
};

::testing::Environment *const environment = ::testing::AddGlobalTestEnvironment(new SessionEnvironment);

const settings::AccountIdentity kAlice{QStringLiteral("pop.example.jp"), 995, QStringLiteral("alice"), 1};

// Runs xdotool while the event loop goes on: the keyring's answers arrive through it.
bool xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("timeout"), QStringList{QStringLiteral("20"), QStringLiteral("xdotool")} + arguments);
    const QDeadlineTimer deadline(25000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Starts a read of the locked keyring, answers the prompter with the xdotool inputs of `answer`,
// returns the read's result.
std::optional<KeyringResult> readAnswering(const QList<QStringList> &answer)
{
    const CredentialStore keyring(60s);
    std::optional<KeyringResult> result;
    QObject context;
    keyring.read(kAlice, &context, [&](const KeyringResult &r) { result = r; });
    // The prompter's window, once it is up; a click into its password field gives it the
    // keyboard (Xvfb has no window manager to).
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("Unlock"), QStringLiteral("mousemove"),
                  QStringLiteral("--window"), QStringLiteral("%1"), QStringLiteral("350"), QStringLiteral("85"),
                  QStringLiteral("click"), QStringLiteral("1")}))
        return std::nullopt;
    for (const QStringList &input : answer)
        xdotool(input);
    const QDeadlineTimer deadline(30000);
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return result;
}

TEST(KeyringPrompt, AnsweredPromptUnlocksAndCancelledOneIsLocked)
{
    ASSERT_FALSE(qEnvironmentVariable("DISPLAY").isEmpty()) << "needs an X display (xvfb-run)";
    const CredentialStore keyring(20s);
    ASSERT_TRUE(keyring.writeNow(kAlice, QStringLiteral("alice-pw")).ok());

    ASSERT_TRUE(keyringtest::lockDefaultCollection());
    const std::optional<KeyringResult> cancelled = readAnswering({{QStringLiteral("key"), QStringLiteral("Escape")}});
    ASSERT_TRUE(cancelled.has_value()) << "the prompter did not show";
    EXPECT_EQ(cancelled->status, KeyringStatus::Locked) << cancelled->text.toStdString();
    EXPECT_TRUE(cancelled->password.isEmpty());

    const std::optional<KeyringResult> answered =
        readAnswering({{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                        QString::fromLatin1(kKeyringPassword)},
                       {QStringLiteral("key"), QStringLiteral("Return")}});
    ASSERT_TRUE(answered.has_value()) << "the prompter did not show";
    EXPECT_EQ(answered->status, KeyringStatus::Done) << answered->text.toStdString();
    EXPECT_EQ(answered->password, QStringLiteral("alice-pw"));
}

} // namespace
