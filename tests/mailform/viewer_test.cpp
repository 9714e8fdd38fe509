/*
 * Tests the mail list window's message viewer, its starting of mail programs and its new-mail
 * sounds. mailViewText is checked directly on a MailEntry. The other tests build a MailForm
 * through the fixture, fill the engine's table with listed messages and drive the form by clicks,
 * double clicks and direct calls. They then read back the viewer window, the list cells, the
 * button states and what the recording sound and process launcher noted. MailProgramTest swaps in
 * the system launcher and a shell script that writes its arguments to a file, to show which
 * setting texts really start a program.
 */
#include "mailform_fixture.h"

#include "mailform/mailsup.h"
#include "mailform/viewform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QToolButton>

// mailViewText pads the header labels to one width so the colons of Subject and From line up, then
// adds a blank line, then the body as stored.
TEST(MailViewText, HeaderLinesLineUpAndAttachmentsGetTheirOwnLine)
{
    pop3::MailEntry e;
    e.subjectText = QStringLiteral("会議の件");
    e.fromText = QStringLiteral("山田 <yamada@example.jp>");
    // The body's lone "." line and final CRLF come back unchanged in the expected text, so
    // mailViewText neither strips nor unstuffs them.
    e.bodyText = QStringLiteral("本文です\r\n.\r\n");
    EXPECT_EQ(mailform::mailViewText(e), QStringLiteral("Subject: 会議の件\r\n"
                                                        "   From: 山田 <yamada@example.jp>\r\n"
                                                        "\r\n"
                                                        "本文です\r\n.\r\n"));
    // A nonzero hasAttach, here -1, adds the Attach line between From and the blank line;
    // attachNames goes in as stored, quotes and trailing space included.
    e.hasAttach = -1;
    e.attachNames = QStringLiteral("\"a.pdf\" \"表.xls\" ");
    EXPECT_EQ(mailform::mailViewText(e), QStringLiteral("Subject: 会議の件\r\n"
                                                        "   From: 山田 <yamada@example.jp>\r\n"
                                                        " Attach:  \"a.pdf\" \"表.xls\" \r\n"
                                                        "\r\n"
                                                        "本文です\r\n.\r\n"));
}

TEST_F(MailformTest, DoubleClickShowsARetrievedMessageAndClearsItsMark)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    engine.table.create(1);
    listMessages(1, 2);
    // Only message 2 gets a body, and only a message with a body opens the viewer (compare the
    // test with no bodies below).
    engine.table.entry(2, 1).bodyText = QStringLiteral("hello\r\n");
    form->FillMailList();

    clickRow(2); // the first click of the double click marks the row
    ASSERT_TRUE(form->RetrBt()->isEnabled());
    form->lvwMailBoxDblClick();
    ASSERT_NE(form->viewform(), nullptr);
    EXPECT_TRUE(form->viewform()->isVisible());
    // The viewer reads back with "\n" line ends where mailViewText builds "\r\n"; the subject and
    // sender are the ones listMessages gave message 2 of account 1.
    EXPECT_EQ(form->viewform()->text(), QStringLiteral("Subject: subject 1.2\n   From: from 1.2\n\nhello\n"));
    // Viewing clears the message's mark in column 1 and its junkMark; with no row marked, Retr and
    // Del are both disabled.
    EXPECT_EQ(form->lvwMailBox()->cellText(2, 1), QString());
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, 0);
    EXPECT_FALSE(form->RetrBt()->isEnabled());
    EXPECT_FALSE(form->DelBt()->isEnabled());
}

TEST_F(MailformTest, DoubleClickOnTheOnlyMarkedRowOpensNothing)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    engine.table.create(1);
    listMessages(1, 1);
    engine.table.entry(1, 1).bodyText = QStringLiteral("hello");
    form->FillMailList();
    clickRow(1);
    clickRow(1); // the double click's first click unmarks it: RetrBt is off again
    form->lvwMailBoxDblClick();
    EXPECT_EQ(form->viewform(), nullptr);
}

TEST_F(MailformTest, DoubleClickOnAMessageNotYetRetrievedOnlyUnmarksIt)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    engine.table.create(1);
    // Neither message gets a bodyText here, so both count as not yet retrieved.
    listMessages(1, 2);
    form->FillMailList();
    clickRow(1);
    clickRow(2);
    // The double click lands on row 2, the last clicked: it is unmarked but no viewer opens, while
    // row 1 keeps its ○ mark.
    form->lvwMailBoxDblClick();
    EXPECT_EQ(form->viewform(), nullptr);
    EXPECT_EQ(form->lvwMailBox()->cellText(2, 1), QString());
    EXPECT_EQ(form->lvwMailBox()->cellText(1, 1), QStringLiteral("○"));
    EXPECT_FALSE(form->RetrBt()->isEnabled()) << "disabled whatever other rows are still marked";
}

// A real program started for real: a script that writes its arguments to a file.
class MailProgramTest : public MailformTest {
protected:
    // The script's path holds a space, so only a text that quotes it or gives it whole can start
    // it. It writes each argument followed by '|' to a .tmp file and renames that, so ran.txt
    // appears only when complete and ranWith never reads half of it.
    void SetUp() override
    {
        MailformTest::SetUp();
        m_program = root() + QStringLiteral("/mail tool");
        m_output = root() + QStringLiteral("/ran.txt");
        QFile script(m_program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"" + QFile::encodeName(m_output) + ".tmp\"\nmv \""
                     + QFile::encodeName(m_output) + ".tmp\" \"" + QFile::encodeName(m_output) + "\"\n");
        script.close();
        // Without the owner execute bit the system launcher could not start the script.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    // What the program got as arguments, or null when it did not run within the bound.
    QString ranWith(int waitMs)
    {
        // Polls the event loop in 20 ms slices until ran.txt exists or waitMs has passed; a file
        // that never appears makes the open fail and gives a null QString.
        QDeadlineTimer deadline(waitMs);
        while (!QFile::exists(m_output) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QFile f(m_output);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }
    QString m_program;
    QString m_output;
    platform::SystemProcessLauncher realLauncher;
};

TEST_F(MailProgramTest, StartsTheConfiguredProgramTheWayItIsWritten)
{
    struct Case {
        QString path;
        QString expected; // arguments joined by '|', or null: nothing started
    };
    // An unquoted text is taken whole as the program path. A quoted path is split from its
    // arguments, and a quoted argument such as "to=a b" stays one argument. An unclosed quote, a
    // missing file or an empty setting starts nothing.
    const QList<Case> cases{
        {m_program, QStringLiteral("")},
        {QLatin1Char('"') + m_program + QStringLiteral("\" -compose \"to=a b\""), QStringLiteral("-compose|to=a b|")},
        {m_program + QStringLiteral(" -compose"), QString()}, // the whole text is taken as the file name
        {QLatin1Char('"') + m_program + QStringLiteral(" -compose"), QString()}, // no closing quote
        {root() + QStringLiteral("/missing"), QString()},
        {QString(), QString()},
    };
    for (const Case &c : cases) {
        // Removes the last case's output so a stale file cannot pass for this case's run.
        QFile::remove(m_output);
        settings::writeSetting(QStringLiteral("Mailerdir1"), c.path);
        // A fresh form with the real launcher re-reads Mailerdir1 through loadoption for each
        // case.
        form = std::make_unique<mailform::MailForm>(mailform::Services{dialogs, sound, realLauncher});
        form->attach(engine, mascot);
        form->loadoption();
        // Stopping timer1 first lets the check below show that ExecMailapp restarts it even when
        // nothing starts.
        engine.timer1.stop();
        form->ExecMailapp(1);
        EXPECT_TRUE(engine.timer1.isEnabled()) << "Timer1 starts whatever happens";
        // A run that must not happen gets only 300 ms to show up; a run that must happen gets up
        // to 10 s.
        if (c.expected.isNull()) {
            EXPECT_TRUE(ranWith(300).isNull()) << c.path.toStdString();
        } else {
            EXPECT_EQ(ranWith(10000), c.expected) << c.path.toStdString();
        }
    }
}

TEST_F(MailformTest, MailButtonHidesTheListThenStartsTheProgram)
{
    settings::writeSetting(QStringLiteral("Mailerdir2"), QStringLiteral("/bin/true"));
    makeForm();
    form->show();
    form->MailBt(2)->click();
    EXPECT_FALSE(form->isVisible());
    // Button 2 uses Mailerdir2; the recording launcher notes the start and does not run /bin/true.
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("/bin/true"));
    EXPECT_TRUE(launcher.waited.isEmpty()) << "a mail program is never waited for";
}

// Popup_Sound with accounts 1..3: which sounds play, in which order and how.
TEST_F(MailformTest, NewMailSoundsPlayPerAccountInOrder)
{
    using K = platform::RecordingSound::Kind;
    using Calls = QList<platform::RecordingSound::Call>;
    // wavmode as the cases use it: 0 takes the common Wavdir sound, 1 the account's own file, 2 no
    // sound for that account.
    struct Account {
        int wavmode;
        QString own;
        bool newMail;
    };
    struct Case {
        const char *name;
        QString option2;
        QString common;
        QList<Account> accounts;
        Calls expected;
    };
    const QString own = QStringLiteral("/snd/own.wav");
    const QString common = QStringLiteral("/snd/common.wav");
    // Own files play first, in account order and synchronously, each to its end. The common sound
    // follows once, asynchronously, if any mode-0 account has new mail. An empty path gives a beep
    // in place of either sound, and Option2value "0" silences all of them.
    const QList<Case> cases{
        {"own file to its end, then the common sound once", "1", common,
         {{0, {}, true}, {1, own, true}, {0, {}, true}},
         {{K::Sync, own}, {K::Async, common}}},
        {"no sound account", "1", common, {{2, own, true}}, {}},
        {"sounds switched off", "0", common, {{1, own, true}, {0, {}, true}}, {}},
        {"empty paths beep", "1", QString(), {{1, {}, true}, {0, {}, true}}, {{K::Beep, {}}, {K::Beep, {}}}},
        {"only accounts with new mail", "1", common, {{1, own, false}, {0, {}, false}, {1, own, true}},
         {{K::Sync, own}}},
    };
    for (const Case &c : cases) {
        // Option1value "1" makes Popup_Sound show the list and ask the engine for its close timer,
        // as checked after the call.
        settings::writeSetting(QStringLiteral("Option1value"), QStringLiteral("1"));
        settings::writeSetting(QStringLiteral("Option2value"), c.option2);
        settings::writeSetting(QStringLiteral("Wavdir"), c.common);
        for (int i = 0; i < c.accounts.size(); ++i) {
            settings::Account a = settings::clearadata();
            a.Wavmode = qint16(c.accounts[i].wavmode);
            a.Wavdir2_ = c.accounts[i].own;
            // Accounts are stored from number 1, matching bindAccount and table.check below.
            settings::saveadata(i + 1, a);
        }
        settings::writeSetting(QStringLiteral("accountno"), QString::number(c.accounts.size()));
        makeForm();
        engine.table.create(int(c.accounts.size()));
        for (int i = 0; i < c.accounts.size(); ++i) {
            bindAccount(i + 1);
            engine.table.check(i + 1).hasNewMail = c.accounts[i].newMail;
        }
        // Clearing both records leaves only what Popup_Sound itself does.
        sound.calls.clear();
        engine.calls.clear();
        form->Popup_Sound();
        EXPECT_EQ(sound.calls, c.expected) << c.name;
        EXPECT_TRUE(form->isVisible()) << c.name;
        EXPECT_EQ(engine.calls, QStringList{"startCloseTimer"}) << c.name;
    }
}

TEST_F(MailformTest, WithoutOption1TheListStaysHidden)
{
    settings::writeSetting(QStringLiteral("Option2value"), QStringLiteral("1"));
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
    makeForm();
    engine.table.create(1);
    bindAccount(1);
    engine.table.check(1).hasNewMail = true;
    // With Option1value unset the list stays hidden and the engine gets no startCloseTimer call,
    // yet a sound still plays.
    form->Popup_Sound();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_EQ(sound.calls.size(), 1) << "the common sound (empty path: the beep)";
}
