// The checker with an IMAP account, the way a user meets it: the same Japanese mail and junk
// as the POP3 mailbox, in a real Dovecot's INBOX. The list, the alchemy into the server's Junk
// folder, mail pushed while the checker idles, fetching a body and deleting into Trash, all
// without the mail ever being marked read.

#include "e2e_fixture.h"

#include "blocking_imap_client.h"
#include "imap/push_watches.h"
#include "mail_builder.h"
#include "mascot/mascot_state.h"
#include "platform/single_instance.h"
#include "pump.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

#include <csignal>

using testsupport::BlockingImapClient;
using testsupport::pumpUntil;

namespace {

// A folder as another mail program sees it.
struct FolderView {
    int count = -1;       // messages in it; -1 when it could not be looked at
    QStringList senders;  // the From addresses, sorted
    bool anySeen = false; // whether any message carries \Seen
};

// Good mail, as a Japanese mail program sends it: ISO-2022-JP headers and body.
QByteArray japaneseMail(const QString &name, const QByteArray &address, const QString &subject, const QString &body)
{
    return "From: " + testsupport::jisWord(name) + " <" + address + ">\r\n"
           "To: taro@example.jp\r\n"
           "Subject: " + testsupport::jisWord(subject) + "\r\n"
           "Date: Sat, 12 May 2007 10:00:00 +0900\r\n"
           "Message-ID: <1." + address + ">\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=ISO-2022-JP\r\n"
           "Content-Transfer-Encoding: 7bit\r\n"
           "\r\n" +
           testsupport::toIso2022jp(body) + "\r\n";
}

QByteArray weekendMail()
{
    return japaneseMail(QStringLiteral("鈴木 一郎"), "suzuki@example.jp", QStringLiteral("週末の予定"),
                        QStringLiteral("土曜日は十時に集合です。"));
}

class ImapEndToEndTest : public EndToEndTest {
protected:
    bool overImap() const override { return true; }

    FolderView folder(const QByteArray &name)
    {
        FolderView view;
        BlockingImapClient client;
        if (!client.connectTo(dovecot.imapPort()) || !client.login("taro", "himitsu"))
            return view;
        const QByteArray examined = client.command("EXAMINE " + name);
        static const QRegularExpression exists(QStringLiteral("\\* (\\d+) EXISTS"));
        const QRegularExpressionMatch count = exists.match(QString::fromLatin1(examined));
        if (!BlockingImapClient::ok(examined) || !count.hasMatch())
            return view;
        view.count = count.captured(1).toInt();
        if (view.count > 0) {
            const QString fetched =
                QString::fromLatin1(client.command("FETCH 1:* (FLAGS BODY.PEEK[HEADER.FIELDS (FROM)])"));
            static const QRegularExpression address(QStringLiteral("<([^<>\\s]+@[^<>\\s]+)>"));
            for (const QRegularExpressionMatch &m : address.globalMatch(fetched))
                view.senders << m.captured(1);
            view.senders.sort();
            view.anySeen = fetched.contains(QStringLiteral("\\Seen"));
        }
        client.command("LOGOUT");
        return view;
    }

    // Whether the account's push connection waits in IDLE for news of its folder.
    static bool idling(WiredPomku &pomku)
    {
        const imap::IdleWatch *watch = pomku.engine.push().watchOf(1);
        return watch && watch->state() == imap::IdleWatch::State::Idling;
    }

    // The addresses each folder should hold, and that nothing in them is marked read.
    void expectFolders(const QStringList &inbox, const QStringList &junk, const QStringList &trash)
    {
        const struct {
            const char *name;
            QStringList senders;
        } expected[] = {{"INBOX", inbox}, {"Junk", junk}, {"Trash", trash}};
        for (const auto &e : expected) {
            SCOPED_TRACE(e.name);
            QStringList sorted = e.senders;
            sorted.sort();
            const FolderView view = folder(e.name);
            EXPECT_EQ(view.count, sorted.size());
            EXPECT_EQ(view.senders, sorted);
            EXPECT_FALSE(view.anySeen) << "the checker never marks mail read";
        }
    }
};

const QString kYamada = QStringLiteral("yamada@example.jp");
const QString kHanako = QStringLiteral("hanako@example.jp");
const QString kSuzuki = QStringLiteral("suzuki@example.jp");
const QStringList kJunkSenders = {QStringLiteral("promo@spam.example"), QStringLiteral("ad@spam.example"),
                                  QStringLiteral("billing@spam.example")};

} // namespace

TEST_F(ImapEndToEndTest, ListAlchemyPushRetrieveDeleteAndAHeldListOnAnImapInbox)
{
    // Timed checks far away: whatever comes after the start comes by push. The arrival's
    // sound is on, so the mascot's walk is heard to its end.
    settings::writeSetting(QStringLiteral("Checktimerval"), QStringLiteral("60"));
    settings::writeSetting(QStringLiteral("Option2value"), QStringLiteral("1"));
    settings::writeSetting(QStringLiteral("Option12value"), QStringLiteral("1"));
    WiredPomku pomku;
    platform::SingleInstance instance(QStringLiteral("pomku"));
    ASSERT_TRUE(pomku.form.startUp(instance));
    const mailform::MailGrid *grid = pomku.form.lvwMailBox();
    mascot::zapoform &zapo = pomku.mascot.zapo();

    // The check at start lists all five, decoded, with "N".
    ASSERT_TRUE(pumpUntil([&] { return grid->rowCountWithHeader() == 6; }, 20000)) << pomku.form.windowTitle().toStdString();
    expectTheMailboxListedAsNew(pomku.form);
    pomku.form.grab().save(screenshotPath(QStringLiteral("imap_list_first_check.png")));

    // After the arrival the alchemy moves exactly the junk into Junk; the re-check lists the rest.
    ASSERT_TRUE(pumpUntil([&] { return pomku.form.windowTitle() == QStringLiteral("2通のメールが届いてるぜ!") &&
                                       folder("Junk").count == kJunk; },
                          40000))
        << pomku.form.windowTitle().toStdString();
    ASSERT_EQ(grid->rowCountWithHeader(), 3);
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("山田 太郎 <yamada@example.jp>"));
    EXPECT_EQ(grid->cellText(2, 4), QStringLiteral("明日のランチ"));
    EXPECT_EQ(grid->cellText(1, 0) + grid->cellText(2, 0), QString());
    expectFolders({kYamada, kHanako}, kJunkSenders, {});
    EXPECT_EQ(pomku.engine.junkCounter(), kJunk);
    expectOneJunkRun(junkLogBytes());
    EXPECT_FALSE(pomku.form.isVisible());

    // Push: mail delivered while the checker idles reaches the list and the mascot walks for
    // it as for new POP3 mail, its sound at the walk's end, the letter on its back.
    ASSERT_TRUE(pumpUntil(
        [&] { return zapo.mascotState != mascot::kStateRcvMail && zapo.mascotState != mascot::kStateAlchemy; }, 20000));
    ASSERT_NE(pomku.engine.push().watchOf(1), nullptr) << "the IMAP account is watched";
    ASSERT_TRUE(pumpUntil([&] { return idling(pomku); }, 10000));
    const qsizetype sounds = pomku.sound.calls.size();
    ASSERT_TRUE(dovecot.deliverByAgent("taro", weekendMail())) << dovecot.logText().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return grid->rowCountWithHeader() == 4; }, 15000)) << "the push reached the list";
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("N"));
    EXPECT_EQ(grid->cellText(3, 3), QStringLiteral("鈴木 一郎 <suzuki@example.jp>"));
    EXPECT_EQ(grid->cellText(3, 4), QStringLiteral("週末の予定"));
    EXPECT_EQ(grid->cellText(1, 0) + grid->cellText(2, 0), QString()) << "the old rows stay seen";
    EXPECT_EQ(pomku.form.windowTitle(), QStringLiteral("3通のメールが届いてるぜ!"));
    EXPECT_EQ(zapo.mascotState, mascot::kStateRcvMail);
    EXPECT_EQ(zapo.newMailFlag, 1);
    ASSERT_TRUE(pumpUntil([&] { return pomku.sound.calls.size() > sounds; }, 15000)) << "the walk ends with the sound";
    EXPECT_EQ(pomku.sound.calls.value(sounds), platform::RecordingSound::Call({platform::RecordingSound::Kind::Beep, {}}));
    EXPECT_EQ(zapo.balloonForm().balloonNo(), 0) << "and the mascot says so";
    pomku.form.grab().save(screenshotPath(QStringLiteral("imap_list_pushed.png")));
    // The alchemy after the walk finds no junk and the mascot comes back to rest; the new mail stays.
    ASSERT_TRUE(pumpUntil([&] { return zapo.mascotState == mascot::kStateRestore; }, 20000)) << zapo.mascotState;
    EXPECT_EQ(grid->rowCountWithHeader(), 4);
    EXPECT_EQ(folder("INBOX").count, 3);

    // Fetch the pushed message and read it: the server still has it unread.
    pomku.form.lvwMailBox()->setCurrentDesignRow(3);
    pomku.form.lvwMailBoxClick();
    EXPECT_EQ(grid->cellText(3, 1), QStringLiteral("○"));
    pomku.form.RetrBt()->click();
    ASSERT_TRUE(pumpUntil(
        [&] { return !pomku.engine.mailTable().entry(3, 1).bodyText.isEmpty() && grid->isEnabled(); }, 20000));
    EXPECT_TRUE(grid->isBold(3, 3));
    pomku.form.lvwMailBoxClick(); // the double click's first click
    pomku.form.lvwMailBoxDblClick();
    ASSERT_NE(pomku.form.viewform(), nullptr);
    EXPECT_TRUE(pomku.form.viewform()->text().startsWith(
        QStringLiteral("Subject: 週末の予定\n   From: 鈴木 一郎 <suzuki@example.jp>\n\n")))
        << pomku.form.viewform()->text().toStdString();
    EXPECT_TRUE(pomku.form.viewform()->text().contains(QStringLiteral("土曜日は十時に集合です。")));
    pomku.form.viewform()->grab().save(screenshotPath(QStringLiteral("imap_viewer.png")));
    expectFolders({kYamada, kHanako, kSuzuki}, kJunkSenders, {});

    // Delete one marked message through the list: it goes to Trash, the others stay.
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty()) << pomku.dialogs.shown.value(0).text.toStdString();
    pomku.form.lvwMailBox()->setCurrentDesignRow(2);
    pomku.form.lvwMailBoxClick();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->cellText(r, 1), r == 2 ? QStringLiteral("○") : QString()) << r;
    pomku.dialogs.answers = {platform::MsgResult::Yes};
    pomku.form.DelBtClick();
    ASSERT_TRUE(pumpUntil([&] { return folder("Trash").count == 1 && grid->rowCountWithHeader() == 3 && grid->isEnabled(); },
                          20000))
        << pomku.form.windowTitle().toStdString();
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("山田 太郎 <yamada@example.jp>"));
    EXPECT_EQ(grid->cellText(2, 3), QStringLiteral("鈴木 一郎 <suzuki@example.jp>"));
    expectFolders({kYamada, kSuzuki}, kJunkSenders, {kHanako});
    // The counter counts every removal, as for POP3; the junk log only the alchemy's.
    EXPECT_EQ(pomku.engine.junkCounter(), kJunk + 1);
    expectOneJunkRun(junkLogBytes());
    pomku.form.grab().save(screenshotPath(QStringLiteral("imap_list_after_delete.png")));

    // The only box was the question before the deletion.
    ASSERT_EQ(pomku.dialogs.shown.size(), 1);
    EXPECT_EQ(pomku.dialogs.shown[0].text, QStringLiteral("○の付いたメールを削除するぜ\r\nホントにいいか？"));

    // The list held open (the mascot double-clicked, "no checks while the list is shown"):
    // pushed mail waits like a timed check, so the rows the user is marking stay; closing the
    // list checks at once.
    int pushes = 0;
    QObject::connect(&pomku.engine.push(), &imap::PushWatches::checkAccount, &pomku.form, [&] { ++pushes; });
    pomku.form.mnu_pop();
    ASSERT_TRUE(pomku.form.isVisible());
    pomku.form.lvwMailBox()->setCurrentDesignRow(1);
    pomku.form.lvwMailBoxClick();
    ASSERT_TRUE(pumpUntil([&] { return idling(pomku); }, 10000));
    ASSERT_TRUE(dovecot.deliverByAgent("taro", japaneseMail(QStringLiteral("田中 花子"), "tanaka@example.jp",
                                                            QStringLiteral("来週の打ち合わせ"),
                                                            QStringLiteral("月曜日でお願いします。"))));
    ASSERT_TRUE(pumpUntil([&] { return pushes > 0; }, 15000)) << "the server told of the new mail";
    testsupport::pumpFor(300);
    EXPECT_FALSE(pomku.form.windowTitle().contains(QStringLiteral("チェック中"))) << pomku.form.windowTitle().toStdString();
    EXPECT_EQ(grid->rowCountWithHeader(), 3);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("○")) << "the user's mark stays";
    pomku.form.OkBtClick();
    ASSERT_TRUE(pumpUntil([&] { return grid->rowCountWithHeader() == 4; }, 15000)) << pomku.form.windowTitle().toStdString();
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("N"));
    EXPECT_EQ(grid->cellText(3, 4), QStringLiteral("来週の打ち合わせ"));
    EXPECT_EQ(pomku.dialogs.shown.size(), 1);
}

// The real program under X with the IMAP account: the junk ends in Junk, mail delivered
// while it idles shows in the window's title without a timed check, and the session's end
// stops it cleanly with its state stored.
TEST_F(ImapEndToEndTest, RealPomkuMovesJunkHearsPushedMailAndEndsCleanly)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X display (scripts/test runs this under Xvfb)";
    settings::writeSetting(QStringLiteral("Checktimerval"), QStringLiteral("60"));
    QProcess pomku;
    ASSERT_TRUE(startRealPomku(pomku));

    ASSERT_TRUE(pumpUntil(
        [&] {
            return !windowWithTitle(QStringLiteral("^2通のメールが届いてるぜ!$")).isEmpty() &&
                   folder("Junk").count == kJunk;
        },
        60000));
    expectFolders({kYamada, kHanako}, kJunkSenders, {});
    expectOneJunkRun(junkLogBytes());

    ASSERT_TRUE(dovecot.deliverByAgent("taro", weekendMail())) << dovecot.logText().toStdString();
    QString window;
    ASSERT_TRUE(pumpUntil(
        [&] {
            window = windowWithTitle(QStringLiteral("^3通のメールが届いてるぜ!$"));
            return !window.isEmpty();
        },
        20000))
        << "the pushed mail is counted";
    const QString shot = screenshotPath(QStringLiteral("imap_pomku_list.png"));
    QFile::remove(shot);
    EXPECT_EQ(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), window, shot}), 0);
    EXPECT_TRUE(QFile::exists(shot));

    ::kill(pid_t(pomku.processId()), SIGTERM);
    ASSERT_TRUE(pomku.waitForFinished(20000));
    EXPECT_EQ(pomku.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pomku.exitCode(), 0);
    settings::reloadStore();
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pomkucnt")), QString::number(kJunk));
    expectFolders({kYamada, kHanako, kSuzuki}, kJunkSenders, {});
}
