/*
 * Tests DoAlchemy, the run that marks messages matching the filter list's rules with ○. With
 * Option10value at 1 it only marks them; otherwise it hands the marked set to the engine for
 * deletion, together with a junk log. Each test builds its form through prepare, which writes the
 * settings and filter file before makeForm and fills the engine's table before FillMailList.
 * deleteWithLog plays the engine's part of a deleting run through the log DoAlchemy handed over,
 * and junkLog reads the resulting file. The checks look at the list's mark column, the calls
 * recorded by the fake engine and mascot, the dialogs shown and the log's bytes.
 */
#include "mailform_fixture.h"

#include "platform/codepage.h"
#include "settings/list_files.h"

#include <QRegularExpression>
#include <QToolButton>


class AlchemyTest : public MailformTest {
protected:
    // Two accounts with three and two listed messages give the list five rows, account 1's first,
    // so column(1) reads (1,1), (2,1), (3,1), (1,2), (2,2).
    void prepare(bool checkMode)
    {
        settings::writeSetting(QStringLiteral("Option10value"), checkMode ? QStringLiteral("1") : QStringLiteral("0"));
        addAccount(1, QStringLiteral("Home"));
        addAccount(2, QStringLiteral("仕事"));
        // Junk is what says spam in its subject; a sender saying SPAM matches a second rule.
        settings::writeListFile(settings::kFilterFileName, QStringLiteral("#spam\r\n[Subject]>'spam'\r\n[From]>'SPAM'"));
        makeForm();
        // The table is sized for both accounts before listMessages fills each one.
        engine.table.create(2);
        listMessages(1, 3);
        listMessages(2, 2);
        form->FillMailList();
    }
    // The engine's part of a delete run with the log DoAlchemy handed over: each account's
    // marked messages recorded, then confirmed as deleted.
    void deleteWithLog()
    {
        // An ASSERT in this helper returns only from the helper, so a missing log fails the test
        // while the caller keeps running.
        ASSERT_TRUE(engine.deletionLog);
        for (int a = 1; a <= engine.table.accountCount(); ++a) {
            QList<pop3::DeletedMessage> messages;
            // Only messages up to mailCount are scanned, and only those with a nonzero junkMark
            // are recorded.
            for (int m = 1; m <= engine.table.check(a).mailCount; ++m)
                if (engine.table.entry(m, a).junkMark)
                    messages.append({engine.table.entry(m, a).fromText, engine.table.entry(m, a).subjectText,
                                     engine.table.entry(m, a).uid});
            // Accounts with no marked messages get no block in the log.
            if (messages.isEmpty())
                continue;
            // The block heading comes from the account's saved Aname, as the [仕事] line checked
            // later shows.
            const settings::AccountIdentity id{QStringLiteral("pop.example.jp"), 110, QString::number(a), 0};
            ASSERT_TRUE(engine.deletionLog->record(id, settings::loadadata(a).Aname, messages));
            // Every recorded message is confirmed as deleted: one true per message, in the same
            // order.
            ASSERT_TRUE(engine.deletionLog->confirm(id, QList<bool>(messages.size(), true)));
        }
    }
    QByteArray junkLog() const
    {
        QFile f(settings::dataFilePath(settings::kJunkLogFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AlchemyTest, CheckModeOnlyMarks)
{
    prepare(true);
    engine.table.entry(1, 1).subjectText = QStringLiteral("spam one");
    engine.table.entry(3, 1).subjectText = QStringLiteral("spam two");
    engine.table.entry(2, 2).subjectText = QStringLiteral("spam three");
    form->DoAlchemy();
    // Entries (1,1), (3,1) and (2,2) sit at list rows 1, 3 and 5.
    EXPECT_EQ(column(1), QStringList({"○", "", "○", "", "○"}));
    EXPECT_TRUE(form->RetrBt()->isEnabled());
    EXPECT_TRUE(form->DelBt()->isEnabled());
    EXPECT_TRUE(engine.calls.isEmpty()) << "nothing is deleted";
    // In check mode the mascot only returns to idle, and no gesture starts.
    EXPECT_EQ(mascot.calls, QStringList{"returnToIdle"});
    EXPECT_TRUE(junkLog().isEmpty());

    // DelBt then removes them; No first changes nothing.
    dialogs.answers = {platform::MsgResult::No};
    form->DelBtClick();
    EXPECT_TRUE(engine.calls.isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1);
    const platform::MessageRequest &q = dialogs.shown[0];
    EXPECT_EQ(q.text, QStringLiteral("○の付いたメールを削除するぜ\r\nホントにいいか？"));
    EXPECT_EQ(q.title, QStringLiteral("ザポ"));
    EXPECT_EQ(q.icon, platform::MsgIcon::None);
    EXPECT_EQ(q.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, 1) << "No is the default";
    dialogs.answers = {platform::MsgResult::Yes};
    form->DelBtClick();
    EXPECT_EQ(engine.calls, QStringList({"deleteMarked"}));
    // DelBt's deletion passes 1 to the gesture, where DoAlchemy's own deleting run below passes 0.
    EXPECT_EQ(mascot.calls, QStringList({"returnToIdle", "stopTimers", "startAlchemyGesture(1)"}));
    EXPECT_TRUE(junkLog().isEmpty()) << "DelBt writes nothing to the log";
}

TEST_F(AlchemyTest, DeletingModeLogsInCodePage932ThenDeletes)
{
    prepare(false);
    // Half-width katakana and kanji check that the log keeps text that code page 932 can hold.
    engine.table.entry(2, 2).fromText = QStringLiteral("ｽﾊﾟﾑ SPAM <x@example.com>");
    engine.table.entry(2, 2).subjectText = QStringLiteral("spam 未承認広告");
    form->DoAlchemy();
    EXPECT_EQ(column(1), QStringList({"", "", "", "", "○"}));
    // "(log)" shows that DoAlchemy handed the engine a deletion log, unlike DelBt's plain
    // deleteMarked.
    EXPECT_EQ(engine.calls, QStringList({"deleteMarked(log)"}));
    EXPECT_EQ(mascot.calls, QStringList{"startAlchemyGesture(0)"});
    // The wait cursor stays while the engine's delete run is underway.
    EXPECT_EQ(form->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(junkLog().isEmpty()) << "written by the delete run, account by account";

    deleteWithLog();
    const QByteArray bytes = junkLog();
    const QString text = platform::fromAnsi(bytes);
    // Decoding from the ANSI code page and encoding back gives the same bytes, so nothing outside
    // that page was written.
    EXPECT_EQ(platform::toAnsi(text), bytes) << "the log is code page 932";
    EXPECT_TRUE(bytes.contains(QByteArray("[\x8E\x64\x8E\x96]\r\n"))) << "仕事 in code page 932";
    // Each block opens with a timestamp and 45 dashes, followed by the account heading, the From
    // and Subject lines, and a blank line.
    static const QRegularExpression dateLine(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d -{45}\r\n"));
    EXPECT_TRUE(dateLine.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(text.mid(text.indexOf(QLatin1Char('\n')) + 1), QStringLiteral("[仕事]\r\n"
                                                                             "From:ｽﾊﾟﾑ SPAM <x@example.com>\r\n"
                                                                             "Subject:spam 未承認広告\r\n"
                                                                             "\r\n"));

    // A second run appends a second block to the same file.
    engine.calls.clear();
    form->DoAlchemy();
    deleteWithLog();
    const QByteArray twice = junkLog();
    EXPECT_TRUE(twice.startsWith(bytes));
    // Exact doubling holds because the date line has a fixed width and the second run marks and
    // logs the same message.
    EXPECT_EQ(twice.size(), bytes.size() * 2);
}

TEST_F(AlchemyTest, AccountsOutsideTheRunLoseEvenTheUsersMarks)
{
    prepare(true);
    // Alc1 at 0 leaves account 1 out of the run.
    settings::writeSetting(QStringLiteral("Alc1"), QStringLiteral("0"));
    engine.table.entry(1, 1).subjectText = QStringLiteral("spam on an account that does not take part");
    engine.table.entry(2, 1).junkMark = -1; // the user's own mark
    engine.table.entry(1, 2).subjectText = QStringLiteral("old spam");
    engine.table.entry(5, 2).junkMark = -1; // beyond the listed messages: cleared, not filtered
    engine.table.entry(5, 2).subjectText = QStringLiteral("spam");
    form->DoAlchemy();
    // Only row 4, account 2's first message, is marked. Account 1's match and the user's mark are
    // both gone.
    EXPECT_EQ(column(1), QStringList({"", "", "", "○", ""}));
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, 0);
    EXPECT_EQ(engine.table.entry(5, 2).junkMark, 0);
}

TEST_F(AlchemyTest, AlcSwitchMustReadExactlyOne)
{
    struct Case {
        const char *alc; // null: absent
        bool takesPart;
    };
    // Only an absent Alc1 or exactly "1" takes part. "0", "2", "yes" and an empty value all leave
    // the account out.
    const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"", false}};
    for (const Case &c : cases) {
        // prepare runs again for each case and remakes the form, so no mark carries over from the
        // previous case.
        prepare(true);
        if (c.alc)
            settings::writeSetting(QStringLiteral("Alc1"), QString::fromLatin1(c.alc));
        else
            settings::removeSetting(QStringLiteral("Alc1"));
        engine.table.entry(1, 1).subjectText = QStringLiteral("spam");
        form->DoAlchemy();
        EXPECT_EQ(engine.table.entry(1, 1).junkMark != 0, c.takesPart) << (c.alc ? c.alc : "(absent)");
    }
}

TEST_F(AlchemyTest, TwoMatchingRulesMarkOnce)
{
    prepare(false);
    // From matches 'SPAM' and Subject matches 'spam': two rules hit one message, yet the log and
    // the list must each hold it once.
    engine.table.entry(1, 1).fromText = QStringLiteral("SPAM");
    engine.table.entry(1, 1).subjectText = QStringLiteral("spam");
    form->DoAlchemy();
    deleteWithLog();
    const QString text = platform::fromAnsi(junkLog());
    EXPECT_EQ(text.count(QStringLiteral("From:SPAM")), 1);
    EXPECT_EQ(column(1).count(QStringLiteral("○")), 1);
}

TEST_F(AlchemyTest, NothingMatchedOnlyReturnsTheMascotToIdle)
{
    prepare(false);
    // A user's mark with no matching rule is cleared, and no engine run starts.
    engine.table.entry(1, 1).junkMark = -1;
    form->AlcBtClick();
    // AlcBtClick stops the timers first; with nothing marked, the run then only returns the mascot
    // to idle.
    EXPECT_EQ(mascot.calls, QStringList({"stopTimers", "returnToIdle"}));
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_EQ(engine.table.entry(1, 1).junkMark, 0);
    EXPECT_TRUE(junkLog().isEmpty());
}

// A rule line the editor warns about, in a file edited by hand: the run marks nothing by it
// and the list's caption says which line was left out, once for that filter text.
TEST_F(AlchemyTest, SlippedRuleLineMarksNothingAndIsToldOnce)
{
    addAccount(1, QStringLiteral("Home"));
    settings::writeListFile(settings::kFilterFileName, QStringLiteral("#mine\r\n[Subject]<JAP \r\n[Subject]>'spam'"));
    makeForm();
    engine.table.create(1);
    listMessages(1, 2);
    engine.table.entry(2, 1).subjectText = QStringLiteral("spam");
    const QString note = QStringLiteral(" (フィルタ2行目は書き間違いっぽいから使わなかったぜ)");

    form->DoAlchemy();
    EXPECT_EQ(column(1), QStringList({"", "○"})) << "read literally, line 2 would mark both";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("通のメールが届いてるぜ！") + note);

    // A busy caption is left alone; the remark comes back with the caption at rest.
    form->setWindowTitle(QStringLiteral("ポムク LAN -チェック中:Home-"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN -チェック中:Home-"));
    form->setWindowTitle(QStringLiteral("ポムク LAN"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN") + note);

    // Once the list has shown it, it is told.
    form->show();
    EXPECT_TRUE(form->pendingRuleNote().isEmpty());
    form->setWindowTitle(QStringLiteral("ポムク LAN"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN"));
    form->loadoption(); // the same filter text read again: nothing new to tell
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN"));

    // A changed file with the same slip is told again; one without slips says nothing.
    settings::writeListFile(settings::kFilterFileName, QStringLiteral("[Subject]<jap"));
    form->loadoption();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN (フィルタ1行目は書き間違いっぽいから使わなかったぜ)"));
    form->setWindowTitle(QStringLiteral("ポムク LAN"));
    // A file holding only a well-formed rule yields no note.
    settings::writeListFile(settings::kFilterFileName, QStringLiteral("[Subject]>'spam'"));
    form->loadoption();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN"));
}
