// The hot keys of the real pomku program on an X display of the test's own: a key typed
// for another program starts a check (a login at a real Dovecot), the quit key ends pomku
// through its shutdown path, and a quit key that is taken leads to the re-set question.

#include "dovecot_server.h"
#include "other_x_client.h"
#include "private_display.h"
#include "pump.h"
#include "settings/account.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <X11/keysym.h>
#include <gtest/gtest.h>

using testsupport::pumpUntil;

namespace {

const QString kAbsent = QStringLiteral("<absent>");

class PomkuHotKeysTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        TempUserDirsTest::SetUp();
        ASSERT_TRUE(display.start()) << display.error().toStdString();
        other = std::make_unique<OtherXClient>(display.name());
        ASSERT_TRUE(other->connected());
    }

    void TearDown() override
    {
        if (pomku.state() != QProcess::NotRunning) {
            pomku.kill();
            pomku.waitForFinished(5000);
        }
        other.reset();
        TempUserDirsTest::TearDown();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // with the temporary XDG folders
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name()));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }

    void writeSettings(quint16 port, bool exitWithoutAsking)
    {
        settings::Account account = settings::clearadata();
        account.Aname = QStringLiteral("テスト");
        account.Hname = QStringLiteral("127.0.0.1");
        account.Portno = qint16(port);
        account.Uname = QStringLiteral("alice");
        account.Passw = QStringLiteral("secret");
        settings::saveadata(1, account);
        settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Option5value"), QStringLiteral("0")); // no check at start
        settings::writeSetting(QStringLiteral("Option7value"), exitWithoutAsking ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void startPomku()
    {
        pomku.setProcessEnvironment(environment());
        pomku.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pomku.start(QStringLiteral(POMKU_EXECUTABLE), {});
        ASSERT_TRUE(pomku.waitForStarted(5000));
    }

    bool isDialog(const QString &window)
    {
        return run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")})
            .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
    }

    // Start-up has ended (keys registered) once pomku shows a window that is no message box.
    // Probing the keys meanwhile would take them from pomku for a moment.
    bool waitForStartUp()
    {
        return pumpUntil(
            [&] {
                const QStringList windows =
                    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(pomku.processId())})
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                for (const QString &w : windows)
                    if (!isDialog(w))
                        return true;
                return false;
            },
            20000);
    }

    bool keysHeld() { return other->isHeldElsewhere(XK_F3, XCB_MOD_MASK_CONTROL) && other->isHeldElsewhere(XK_F7, XCB_MOD_MASK_CONTROL); }

    QString xdotool(const QStringList &arguments) { return run(QStringLiteral("xdotool"), arguments); }

    QStringList visibleWindowsNamed(const QString &title)
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QLatin1Char('^') + title + QLatin1Char('$')})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // The list window has the same title; a message box is the one that is a dialog.
    QString visibleBox()
    {
        for (const QString &w : visibleWindowsNamed(QStringLiteral("ポムク LAN")))
            if (isDialog(w))
                return w;
        return {};
    }

    // Answers the next message box titled "ポムク LAN" with `key` and waits until it is gone.
    void answerBox(const char *key)
    {
        QString box;
        ASSERT_TRUE(pumpUntil(
            [&] {
                box = visibleBox();
                return !box.isEmpty() || pomku.state() == QProcess::NotRunning;
            },
            15000))
            << "no message box came";
        ASSERT_FALSE(box.isEmpty()) << "pomku ended before the box";
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
        xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
        EXPECT_TRUE(pumpUntil([&] { return !visibleWindowsNamed(QStringLiteral("ポムク LAN")).contains(box); }, 10000))
            << "the box stayed";
    }

    QString storedValue(const QString &key)
    {
        settings::reloadStore();
        return settings::readSetting(key, kAbsent);
    }

    PrivateDisplay display;
    std::unique_ptr<OtherXClient> other;
    QProcess pomku;
};

} // namespace

TEST_F(PomkuHotKeysTest, CtrlF3StartsACheckAndTheQuitKeyEndsThroughTheShutdownPath)
{
    testsupport::DovecotServer dovecot;
    dovecot.addUser("alice", "secret");
    ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
    writeSettings(dovecot.port(), true);
    startPomku();
    ASSERT_TRUE(waitForStartUp());
    ASSERT_TRUE(keysHeld());

    testsupport::pumpFor(1000);
    ASSERT_FALSE(dovecot.logText().contains(QStringLiteral("user=<alice>"))) << "checked without being asked";
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F3")});
    EXPECT_TRUE(pumpUntil([&] { return dovecot.logText().contains(QStringLiteral("Login: user=<alice>")); }, 15000))
        << dovecot.logText().toStdString();

    ASSERT_EQ(storedValue(QStringLiteral("ItemX")), kAbsent);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F7")});
    ASSERT_TRUE(pomku.waitForFinished(15000)) << "the quit key did not end pomku";
    EXPECT_EQ(pomku.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pomku.exitCode(), 0);
    // What only the shutdown path writes.
    EXPECT_NE(storedValue(QStringLiteral("ItemX")), kAbsent);
    EXPECT_NE(storedValue(QStringLiteral("frmWidth")), kAbsent);
    EXPECT_TRUE(other->isFree(XK_F3, XCB_MOD_MASK_CONTROL));
}

TEST_F(PomkuHotKeysTest, QuitKeyTakenAtStartAndNoEndsPomkuEvenWhenItsConfirmationIsDeclined)
{
    ASSERT_TRUE(other->grab(XK_F7, XCB_MOD_MASK_CONTROL));
    writeSettings(1, false); // "終了しますか？" will be asked
    startPomku();
    answerBox("Return"); // 終了の起動キーCtrl+F7の設定に失敗しました
    answerBox("Escape"); // 起動キーを設定し直してください: No
    answerBox("Escape"); // 終了しますか？: No, yet the program ends
    ASSERT_TRUE(pomku.waitForFinished(15000)) << "pomku kept running";
    EXPECT_EQ(pomku.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(storedValue(QStringLiteral("ItemX")), kAbsent) << "the declined shutdown stored its state";

    // Ended that way, pomku leaves nothing behind: it starts again and gets its keys.
    other->releaseAll();
    startPomku();
    ASSERT_TRUE(waitForStartUp()) << "the next start did not come up";
    ASSERT_TRUE(keysHeld());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F7")});
    answerBox("Return"); // 終了しますか？: Yes
    ASSERT_TRUE(pomku.waitForFinished(15000));
    EXPECT_NE(storedValue(QStringLiteral("ItemX")), kAbsent);
}
