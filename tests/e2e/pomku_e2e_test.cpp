// The checker the way a user meets it: a real Dovecot mailbox with Japanese mail and junk,
// a check at start, the alchemy after the arrival, and the values stored at exit.

#include "e2e_fixture.h"

#include "platform/single_instance.h"
#include "pump.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include <csignal>

// The program's own parts wired as pomku wires them, looked at from inside.
TEST_F(EndToEndTest, ListFillsJunkIsLoggedAndRemovedGoodMailStays)
{
    WiredPomku pomku;
    // Close to the counter's top: the three removed messages hold it at 99999.
    settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("99998"));
    platform::SingleInstance instance(QStringLiteral("pomku"));
    ASSERT_TRUE(pomku.form.startUp(instance));

    // The first check lists all five with their "N" mark, decoded.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return pomku.form.lvwMailBox()->rowCountWithHeader() == 6; }, 20000));
    const mailform::MailGrid *grid = pomku.form.lvwMailBox();
    expectTheMailboxListedAsNew(pomku.form);
    pomku.form.grab().save(screenshotPath(QStringLiteral("list_first_check.png")));

    // After the arrival the alchemy removes the junk and the re-check lists what is left,
    // without "N". The defaults neither pop the list up nor play a sound.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return pomku.form.windowTitle() == QStringLiteral("2通のメールが届いてるぜ!") && serverCount() == 2; }, 40000))
        << pomku.form.windowTitle().toStdString();
    EXPECT_FALSE(pomku.form.isVisible());
    EXPECT_TRUE(pomku.sound.calls.isEmpty());
    ASSERT_EQ(grid->rowCountWithHeader(), 3);
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("山田 太郎 <yamada@example.jp>"));
    EXPECT_EQ(grid->cellText(2, 3), QStringLiteral("Hanako Sato <hanako@example.jp>"));
    EXPECT_EQ(grid->cellText(2, 4), QStringLiteral("明日のランチ"));
    EXPECT_EQ(grid->cellText(1, 0) + grid->cellText(2, 0), QString());
    EXPECT_EQ(pomku.engine.junkCounter(), 99999);
    expectOneJunkRun(junkLogBytes());
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty()) << pomku.dialogs.shown.value(0).text.toStdString();

    // Fetch and read the first message.
    pomku.form.lvwMailBox()->setCurrentDesignRow(1);
    pomku.form.lvwMailBoxClick();
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("○"));
    pomku.form.grab().save(screenshotPath(QStringLiteral("list_marked.png")));
    pomku.form.RetrBt()->click();
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return !pomku.engine.mailTable().entry(1, 1).bodyText.isEmpty() && pomku.form.lvwMailBox()->isEnabled(); },
        20000));
    EXPECT_TRUE(grid->isBold(1, 3));
    pomku.form.lvwMailBoxClick(); // the double click's first click
    pomku.form.lvwMailBoxDblClick();
    ASSERT_NE(pomku.form.viewform(), nullptr);
    EXPECT_TRUE(pomku.form.viewform()->text().startsWith(
        QStringLiteral("Subject: 会議の資料について\n   From: 山田 太郎 <yamada@example.jp>\n\n")));
    EXPECT_TRUE(pomku.form.viewform()->text().contains(QStringLiteral("明日の会議の資料を送ります。")));
    pomku.form.grab().save(screenshotPath(QStringLiteral("list_after_alchemy.png")));
    pomku.form.viewform()->grab().save(screenshotPath(QStringLiteral("viewer.png")));

    pomku.dialogs.answers = {platform::MsgResult::Yes};
    QTimer::singleShot(0, [&] { pomku.engine.settleTimer().fire(); });
    ASSERT_TRUE(pomku.form.Endfun());
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pomkucnt")), QStringLiteral("99999"));
    EXPECT_EQ(serverCount(), 2);
}

// The real program under X: started, left to work, looked at, ended by the session.
TEST_F(EndToEndTest, RealPomkuChecksRemovesJunkAndStoresItsStateAtExit)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X display (scripts/test runs this under Xvfb)";
    QProcess pomku;
    ASSERT_TRUE(startRealPomku(pomku));

    // Done when the junk is gone from the server and the re-check has listed the rest.
    QString window;
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] {
            window = windowWithTitle(QStringLiteral("^2通のメールが届いてるぜ!$"));
            return !window.isEmpty() && serverCount() == 2;
        },
        60000));
    expectOneJunkRun(junkLogBytes());

    const QString shot = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/tests/e2e/pomku_list.png");
    QFile::remove(shot);
    EXPECT_EQ(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), window, shot}), 0);
    EXPECT_TRUE(QFile::exists(shot));

    // A second start is refused and changes nothing.
    QProcess second;
    second.start(pomku.program(), {});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !windowWithTitle(QStringLiteral("^ポムク LAN$")).isEmpty(); }, 20000));
    const QString box = windowWithTitle(QStringLiteral("^ポムク LAN$"));
    // Return through the server's own keyboard, pressed and released there: sent to a window
    // ("key --window"), the release can find the box already gone, and the key then stays
    // down for whatever window comes next.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box,
                                                  QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(pomku.state(), QProcess::Running);

    // The session ends: the shutdown path runs without a question and stores the state.
    ::kill(pid_t(pomku.processId()), SIGTERM);
    ASSERT_TRUE(pomku.waitForFinished(20000));
    EXPECT_EQ(pomku.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pomku.exitCode(), 0);
    settings::reloadStore();
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pomkucnt")), QString::number(kJunk));
    EXPECT_EQ(settings::readSetting(QStringLiteral("ItemFlag")), QStringLiteral("0"));
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemX"), -1), 0);
    EXPECT_FALSE(settings::readSetting(QStringLiteral("ZapoBottom")).isEmpty());
    const char *widths[] = {"260", "260", "130", "2740", "4770", "300"};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(settings::readSetting(QStringLiteral("grdWidth%1").arg(col)), QString::fromLatin1(widths[col])) << col;
    EXPECT_EQ(settings::readMeasure(QStringLiteral("frmWidth"), 0), 8730);
    EXPECT_EQ(settings::readMeasure(QStringLiteral("frmHeight"), 0), 4710);
    EXPECT_EQ(serverCount(), 2);
}
