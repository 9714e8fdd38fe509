// The first run as a newcomer meets it: an empty store, the checker's question answered Yes,
// the real pomkuopt (on the shared X display, driven with the mouse and keyboard) opening on
// the account page; an account is added there. The checker checks at once when the editor
// ends, whether the options window was closed with OK (which stores the new store's check
// every 10 minutes and check at start) or with Cancel.

#include "mailform_fixture.h"
#include "platform/process_launcher.h"
#include "platform/single_instance.h"
#include "platform/twips.h"
#include "settings/account.h"
#include "settings/settings_store.h"
#include "x_desktop.h"

#include <QDir>
#include <QProcess>

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

// A point inside a control given in twips, relative to its window's client area.
QPoint centreOf(int left, int top, int width, int height)
{
    return platform::twipsRect(left, top, width, height).center();
}

class FirstRunTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
        TempUserDirsTest::SetUp();
        settings::reloadStore();
        m_editor = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/app/pomkuopt");
        ASSERT_TRUE(QFile::exists(m_editor));
    }

    // Starts the checker on the empty store; `drive` plays the user in the editor meanwhile.
    bool startChecker(const std::function<void()> &drive)
    {
        dialogs.answers = {platform::MsgResult::Yes};
        form = std::make_unique<mailform::MailForm>(mailform::Services{dialogs, sound, launcher});
        form->attach(engine, mascot);
        form->setOptionsEditorPath(m_editor);
        platform::SingleInstance instance(QStringLiteral("pomku"));
        std::atomic<bool> driven = false;
        std::thread user([&] {
            drive();
            driven = true;
            // A drive that went wrong leaves the editor open and the checker waiting for it:
            // end that editor (by its process id) so the test fails instead of hanging.
            const QDeadlineTimer deadline(20000);
            while (!deadline.hasExpired() && xdesktop::findWindow(QStringLiteral("^OPTION$"), false) != 0)
                QThread::msleep(200);
            if (const unsigned long left = xdesktop::findWindow(QStringLiteral("^OPTION$"), false)) {
                driven = false;
                const qint64 pid = xdesktop::xdotool({QStringLiteral("getwindowpid"), QString::number(left)}).toLongLong();
                if (pid > 0)
                    ::kill(pid_t(pid), SIGKILL);
            }
        });
        const bool started = form->startUp(instance);
        user.join();
        EXPECT_TRUE(driven);
        return started;
    }

    // In the editor: it shows the account page; "追加", fill in the account, OK.
    static void addAccountInEditor()
    {
        using namespace xdesktop;
        const unsigned long options = waitForWindow(QStringLiteral("^OPTION$"), 30000);
        ASSERT_NE(options, 0u) << "the editor did not open";
        // The account page lies at 0,360 in the window; "追加" at 120,5760 on it.
        clickIn(options, centreOf(120, 360 + 5760, 855, 255));
        const unsigned long account = waitForWindow(QStringLiteral("^ｱｶｳﾝﾄ$"), 10000);
        ASSERT_NE(account, 0u) << "追加 did not open the account editor (not on the account page?)";
        clickIn(account, centreOf(960, 480, 2655, 270)); // Hostname
        typeText(QStringLiteral("127.0.0.1"));
        clickIn(account, centreOf(4500, 480, 855, 270)); // Portbox
        key(QStringLiteral("ctrl+a"));
        typeText(QStringLiteral("10995"));
        clickIn(account, centreOf(960, 840, 1515, 270)); // UserName
        typeText(QStringLiteral("taro"));
        const QString shots = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(shots);
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                     shots + QStringLiteral("/first_run_account_editor.png")});
        clickIn(account, centreOf(3600, 3600, 855, 255)); // OK
    }

    static void closeOptions(bool ok)
    {
        using namespace xdesktop;
        const unsigned long options = waitForWindow(QStringLiteral("^OPTION$"), 10000);
        ASSERT_NE(options, 0u);
        // OK at 3240,6600, Cancel at 4440,6600.
        clickIn(options, ok ? centreOf(3240, 6600, 1095, 375) : centreOf(4440, 6600, 1095, 375));
    }

    void expectCheckedAtOnceWithTheAccount()
    {
        EXPECT_EQ(dialogs.shown.size(), 1) << "asked once, not again after the editor";
        EXPECT_EQ(engine.calls, QStringList{"checkmail(1)"}) << "the first check comes at once";
        settings::reloadStore();
        EXPECT_EQ(settings::readSetting(QStringLiteral("accountno")), QStringLiteral("1"));
        const settings::Account a = settings::loadadata(1);
        EXPECT_EQ(a.Hname, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(a.Portno, 10995);
        EXPECT_EQ(a.Aname, QStringLiteral("taro@127.0.0.1"));
    }

    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    platform::SystemProcessLauncher launcher;
    FakeCheckCycle engine;
    RecordingMascot mascot;
    std::unique_ptr<mailform::MailForm> form;
    QString m_editor;
};

TEST_F(FirstRunTest, AccountAddedAndOkStoresTheNewStoreDefaultsAndChecksAtOnce)
{
    ASSERT_TRUE(startChecker([] {
        addAccountInEditor();
        closeOptions(true);
    }));
    expectCheckedAtOnceWithTheAccount();
    EXPECT_EQ(settings::readSetting(QStringLiteral("Checktimerval")), QStringLiteral("10"));
    EXPECT_EQ(settings::readSetting(QStringLiteral("Option5value")), QStringLiteral("1"));
    EXPECT_EQ(mascot.calls.count(QStringLiteral("ShowZapo")), 1);
}

TEST_F(FirstRunTest, AccountAddedAndCancelStillChecksAtOnce)
{
    ASSERT_TRUE(startChecker([] {
        addAccountInEditor();
        closeOptions(false);
    }));
    expectCheckedAtOnceWithTheAccount();
    EXPECT_FALSE(settings::hasSetting(QStringLiteral("Option5value"))) << "Cancel saved nothing of the general page";
}

} // namespace
