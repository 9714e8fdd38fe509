/*
 * Runs the list window through its whole life: the first-run questions and the options editor,
 * refusal of a second instance, hand-offs to the options editor, and shutdown. A recording hot-key
 * port, the dialog answers queued in advance and the launcher's onWait hook, which stands in for
 * whatever the editor does while the form waits, let each test script the user. start builds the
 * form with an owner-only runtime directory in place. Shutdowns wait on the engine's Timer1, so
 * each test queues its fire before the call that waits.
 */
#include "mailform_fixture.h"

#include "file_size_limit.h"

#include "mailform/hotkey_port.h"

#include <QDir>

#include <functional>
#include <utility>
#include <QTimer>

// Records each hot-key call as text, with SetHotKeys keeping its mode, so the tests can compare
// the exact sequence of calls.
class RecordingHotKeys : public mailform::HotKeyPort {
public:
    void Hook() override { calls << QStringLiteral("Hook"); }
    void Unhook() override { calls << QStringLiteral("Unhook"); }
    void SetHotKeys(int mode) override { calls << QStringLiteral("SetHotKeys(%1)").arg(mode); }
    QStringList calls;
};

class LifecycleTest : public MailformTest {
protected:
    void SetUp() override
    {
        MailformTest::SetUp();
        // The old XDG_RUNTIME_DIR is saved so TearDown can put it back after pointing it at an
        // owner-only directory under the test root. XDG requires the runtime directory to be mode
        // 0700.
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        QDir().mkpath(root() + QStringLiteral("/run"));
        QFile::setPermissions(root() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root() + QStringLiteral("/run")));
    }
    void TearDown() override
    {
        // The form and the instance go before the environment is restored and before the base
        // fixture tears down.
        form.reset();
        instance.reset();
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        MailformTest::TearDown();
    }
    bool start()
    {
        // The form is attached to the engine, the mascot and the hot keys before startUp. The
        // editor path is fixed so that the launcher's recorded program can be compared.
        makeForm(false);
        form->attach(engine, mascot, &hotKeys);
        form->setOptionsEditorPath(QStringLiteral("/opt/pomku/pomkuopt"));
        instance = std::make_unique<platform::SingleInstance>(QStringLiteral("pomku"));
        return form->startUp(*instance);
    }
    // Lets the shutdown's wait for Timer1 end at once.
    void fireTimer1Soon()
    {
        // A zero-delay single shot runs only once control reaches an event loop, so it must be
        // queued before the call that waits.
        QTimer::singleShot(0, [this] { engine.timer1.fire(); });
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const platform::MessageRequest &r : dialogs.shown)
            texts << r.text;
        return texts;
    }

    RecordingHotKeys hotKeys;
    std::unique_ptr<platform::SingleInstance> instance;
    QByteArray m_oldRuntime;
};

TEST_F(LifecycleTest, FirstRunRefusedEndsTheProgram)
{
    // Answering No to the first-run question brings a second, critical message, and start returns
    // false.
    dialogs.answers = {platform::MsgResult::No};
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("最初に動作設定と、俺にチェックしてほしい\r\nアカウントの登録をしてくれよな"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ザポ"));
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("何だよ、ケチー\r\nしょうがないから終了するぜ"));
    EXPECT_EQ(dialogs.shown[1].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs.shown[1].buttons, platform::MsgButtons::Ok);
    // Start hooks and arms the hot keys before the question, then undoes them in reverse order on
    // the way out.
    EXPECT_EQ(hotKeys.calls, QStringList({"Hook", "SetHotKeys(1)", "SetHotKeys(0)", "Unhook"}));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(mascot.calls.count(QStringLiteral("ShowZapo")), 0);
}

TEST_F(LifecycleTest, FirstRunLoopsThroughTheEditorUntilAnAccountExists)
{
    // Two Yes answers are queued. onWait runs after each editor run, and only the second run
    // registers an account.
    dialogs.answers = {platform::MsgResult::Yes, platform::MsgResult::Yes};
    int editorRuns = 0;
    launcher.onWait = [&] {
        // The first run of the editor saves nothing; the second registers an account.
        if (++editorRuns == 2) {
            addAccount(1, QStringLiteral("Home"));
            settings::writeSetting(QStringLiteral("Option5value"), QStringLiteral("1"));
        }
    };
    EXPECT_TRUE(start());
    EXPECT_EQ(dialogs.shown.size(), 2) << "asked again after an editor run that left no account";
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("/opt/pomku/pomkuopt"));
    EXPECT_TRUE(launcher.started[0].arguments.isEmpty());
    EXPECT_EQ(launcher.waited.size(), 2);
    EXPECT_EQ(engine.table.accountCount(), 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN"));
    EXPECT_EQ(form->lvwMailBox()->cellText(0, 3), QStringLiteral("差出人"));
    EXPECT_EQ(mascot.calls.count(QStringLiteral("ShowZapo")), 1);
    // Option5value, written by the second editor run, leads to exactly one check of account 1. The
    // list stays hidden.
    EXPECT_EQ(engine.calls, QStringList{"checkmail(1)"}) << "Option5value: a check at start";
    EXPECT_FALSE(form->isVisible());
}

TEST_F(LifecycleTest, FirstAccountIsCheckedAtOnceEvenWhenTheEditorWasCancelled)
{
    // The account is stored at once by the account editor; the options window's Cancel then
    // leaves "Option5value" unwritten. The user who has just registered still sees a check.
    dialogs.answers = {platform::MsgResult::Yes};
    // Only the account is written here, with no Option5value, yet the first account still gets a
    // check.
    launcher.onWait = [&] { addAccount(1, QStringLiteral("Home")); };
    EXPECT_TRUE(start());
    EXPECT_FALSE(settings::hasSetting(QStringLiteral("Option5value")));
    EXPECT_EQ(mascot.calls.count(QStringLiteral("ShowZapo")), 1);
    EXPECT_EQ(engine.calls, QStringList{"checkmail(1)"});
}

TEST_F(LifecycleTest, ExitDuringTheFirstRunEditorEndsTheStart)
{
    // Option7value skips the end question, so mnu_end ends at once while the editor is open.
    settings::writeSetting(QStringLiteral("Option7value"), QStringLiteral("1"));
    dialogs.answers = {platform::MsgResult::Yes};
    launcher.onWait = [&] {
        fireTimer1Soon();
        form->mnu_end(); // the exit hot key while the editor is open
    };
    EXPECT_FALSE(start());
    // After the exit, start returns false without asking again, and the mascot is never shown.
    EXPECT_EQ(dialogs.shown.size(), 1) << "not asked again after the exit";
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_EQ(mascot.calls.count(QStringLiteral("ShowZapo")), 0);
}

TEST_F(LifecycleTest, WithoutOption5NoCheckAtStart)
{
    addAccount(1, QStringLiteral("Home"));
    EXPECT_TRUE(start());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(engine.calls.isEmpty());
    EXPECT_FALSE(engine.timer1.isEnabled());
}

TEST_F(LifecycleTest, SecondInstanceIsRefused)
{
    addAccount(1, QStringLiteral("Home"));
    platform::SingleInstance running(QStringLiteral("pomku"));
    // Holding the name before start makes start refuse before any hot-key call.
    ASSERT_TRUE(running.acquire());
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("既に起動しています"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク LAN"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Information);
    EXPECT_TRUE(hotKeys.calls.isEmpty());
}

TEST_F(LifecycleTest, OptionsHandOffReloadsAndResetsOnlyWhenTheAccountCountChanged)
{
    addAccount(1, QStringLiteral("Home"));
    ASSERT_TRUE(start());
    listMessages(1, 2);
    engine.newMail = 2;
    hotKeys.calls.clear();
    // The editor writes Pomkucnt 0, and the reload after it must carry that value into
    // engine.counter.
    launcher.onWait = [&] { settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("0")); };
    engine.counter = 41;
    form->mnu_opt();
    EXPECT_EQ(engine.counter, 0) << "the editor's counter reset takes effect";
    EXPECT_EQ(engine.table.check(1).mailCount, 2) << "same account count: the table stays";
    EXPECT_EQ(engine.newMail, 2);
    // The hot keys are turned off around the editor and back on afterwards.
    EXPECT_EQ(hotKeys.calls, QStringList({"SetHotKeys(0)", "SetHotKeys(1)"}));
    EXPECT_EQ(mascot.calls.last(), QStringLiteral("resumeAfterOptions"));

    // A second account changes the account count, so the reload builds a new table and clears the
    // counts.
    launcher.onWait = [&] { addAccount(2, QStringLiteral("Work")); };
    form->OpenOption();
    EXPECT_EQ(engine.table.accountCount(), 2);
    EXPECT_EQ(engine.table.check(1).mailCount, 0) << "a new table: every mailbox is read again";
    EXPECT_EQ(engine.newMail, 0);
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("clearMailCounts")));

    // Even when the launcher cannot start the editor, the options are reloaded and the hot keys
    // are cycled.
    launcher.failStart = true;
    launcher.onWait = nullptr;
    settings::writeSetting(QStringLiteral("Option8value"), QStringLiteral("1"));
    hotKeys.calls.clear();
    form->OpenOption();
    EXPECT_TRUE(form->options().option(8)) << "an editor that cannot start still reloads";
    EXPECT_EQ(hotKeys.calls, QStringList({"SetHotKeys(0)", "SetHotKeys(1)"}));
}

TEST_F(LifecycleTest, OptionsHandOffKeepsTheCounterAndTheItemOfThisRun)
{
    addAccount(1, QStringLiteral("Home"));
    ASSERT_TRUE(start());
    // Junk removed and an item made since start, nothing of it stored yet.
    engine.counter = 57;
    mascot.saved.itemFlag = 10;
    mascot.saved.itemRight = 9000;
    mascot.saved.itemBottom = 6000;
    QString counterSeenByEditor;
    launcher.onWait = [&] {
        settings::reloadStore();
        counterSeenByEditor = settings::readSetting(QStringLiteral("Pomkucnt"));
    };
    form->OpenOption();
    EXPECT_EQ(counterSeenByEditor, QStringLiteral("57")) << "the editor shows the running counter";
    EXPECT_EQ(engine.counter, 57) << "the reload after the editor must not undo this run's count";
    EXPECT_EQ(form->options().itemFlag, 10);
    // ItemX is stored from mascot.saved.itemRight.
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemX"), 0), 9000);
}

// The store as the running instance left it: an end before the list window was loaded must
// not change a byte of it.
TEST_F(LifecycleTest, EndBeforeLoadLeavesTheStoreAsItWas)
{
    // Writes the store that a running instance would have left behind.
    const auto runningInstancesStore = [this] {
        addAccount(1, QStringLiteral("Home"));
        settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("57"));
        settings::writeSetting(QStringLiteral("ZapoBottom"), QStringLiteral("9000"));
        settings::writeSetting(QStringLiteral("ItemFlag"), QStringLiteral("12"));
        settings::writeSetting(QStringLiteral("ItemX"), QStringLiteral("17000"));
        settings::writeSetting(QStringLiteral("ItemY"), QStringLiteral("9100"));
        settings::writeSetting(QStringLiteral("Option7value"), QStringLiteral("1"));
    };
    // A missing file reads as the marker bytes, so the comparison also covers a store that was
    // never made.
    const auto storeBytes = [] {
        QFile file(settings::storeFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    struct Case {
        const char *name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a refused second start, then ended by a signal",
         [&] {
             runningInstancesStore();
             // The holder lives only inside this lambda, so the name is released when the case
             // ends.
             platform::SingleInstance running(QStringLiteral("pomku"));
             ASSERT_TRUE(running.acquire());
             const QByteArray before = storeBytes();
             EXPECT_FALSE(start());
             form->queryUnload(false); // what the termination handler does
             EXPECT_EQ(storeBytes(), before);
         }},
        {"the exit key while the first-run editor is open",
         [&] {
             settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("57"));
             settings::writeSetting(QStringLiteral("Option7value"), QStringLiteral("1"));
             const QByteArray before = storeBytes();
             dialogs.answers = {platform::MsgResult::Yes};
             launcher.onWait = [&] {
                 fireTimer1Soon();
                 form->mnu_end();
             };
             EXPECT_FALSE(start());
             EXPECT_EQ(storeBytes(), before);
         }},
        {"the options key while the first-run editor is open, then a signal",
         [&] {
             settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("57"));
             const QByteArray before = storeBytes();
             // The queued No answers the repeated first-run question that follows the nested
             // editor run.
             dialogs.answers = {platform::MsgResult::Yes, platform::MsgResult::No};
             bool once = true;
             launcher.onWait = [&] {
                 // std::exchange returns true only the first time. This stops OpenOption from
                 // opening again when its own editor wait calls onWait.
                 if (std::exchange(once, false))
                     form->OpenOption();
             };
             EXPECT_FALSE(start());
             fireTimer1Soon();
             form->queryUnload(false);
             EXPECT_EQ(storeBytes(), before);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no store file and a fresh read of it. Form and instance are reset
        // after the case.
        QFile::remove(settings::storeFilePath());
        settings::reloadStore();
        dialogs.shown.clear();
        launcher.onWait = nullptr;
        c.run();
        form.reset();
        instance.reset();
    }
}

TEST_F(LifecycleTest, StoreThatCannotBeWrittenAtExitIsReported)
{
    addAccount(1, QStringLiteral("Home"));
    settings::writeSetting(QStringLiteral("Option7value"), QStringLiteral("1"));
    ASSERT_TRUE(start());
    engine.counter = 4321;
    {
        // Endfun runs inside this FileSizeLimit scope. The test expects a warning naming the store
        // path, and the form still unloads.
        const FileSizeLimit full;
        fireTimer1Soon();
        EXPECT_TRUE(form->Endfun());
    }
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("設定ファイルに書き込めなかったぜ\r\n")));
    EXPECT_TRUE(dialogs.shown[0].text.contains(settings::storeFilePath()));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(form->isUnloaded());
}

TEST_F(LifecycleTest, ShutdownAsksAndStoresEverything)
{
    addAccount(1, QStringLiteral("Home"));
    ASSERT_TRUE(start());
    hotKeys.calls.clear();
    form->show();
    // The first No hides the list, keeps the program running and leaves the hot keys untouched.
    dialogs.answers = {platform::MsgResult::No};
    fireTimer1Soon();
    form->mnu_end();
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_FALSE(form->isVisible()) << "No hides the list and the program runs on";
    EXPECT_TRUE(hotKeys.calls.isEmpty());
    EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("終了しますか？"));
    EXPECT_EQ(dialogs.shown.last().title, QStringLiteral("ポムク LAN"));
    EXPECT_EQ(dialogs.shown.last().icon, platform::MsgIcon::Information);

    engine.counter = 1234;
    // These values are expected back as ZapoBottom 7000, ItemFlag 5, ItemX 3600 and ItemY 9990.
    mascot.saved = {7000, 5, 3600.0, 9990.0};
    dialogs.answers = {platform::MsgResult::Yes};
    bool unloadedSignal = false;
    QObject::connect(form.get(), &mailform::MailForm::unloaded, [&] { unloadedSignal = true; });
    fireTimer1Soon();
    form->mnu_end();
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_TRUE(unloadedSignal);
    // On Yes, the hot keys are disarmed and unhooked, the mascot's windows are unloaded last, and
    // the unloaded signal fires.
    EXPECT_EQ(hotKeys.calls, QStringList({"SetHotKeys(0)", "Unhook"}));
    EXPECT_EQ(mascot.calls.last(), QStringLiteral("unloadWindows"));
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pomkucnt")), QStringLiteral("1234"));
    EXPECT_EQ(settings::readSetting(QStringLiteral("ZapoBottom")), QStringLiteral("7000"));
    EXPECT_EQ(settings::readSetting(QStringLiteral("ItemFlag")), QStringLiteral("5"));
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemX"), 0), 3600);
    EXPECT_EQ(settings::readMeasure(QStringLiteral("ItemY"), 0), 9990);
    // The default subject width of 4770 and frmWidth of 8730 are stored even though nothing
    // resized them.
    EXPECT_EQ(settings::readSetting(QStringLiteral("grdWidth4")), QStringLiteral("4770"));
    EXPECT_EQ(settings::readMeasure(QStringLiteral("frmWidth"), 0), 8730);
}

TEST_F(LifecycleTest, Option7EndsWithoutAQuestion)
{
    addAccount(1, QStringLiteral("Home"));
    settings::writeSetting(QStringLiteral("Option7value"), QStringLiteral("1"));
    ASSERT_TRUE(start());
    fireTimer1Soon();
    // With Option7value, Endfun ends without any dialog and stores the untouched counter as 0.
    EXPECT_TRUE(form->Endfun());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_EQ(settings::readSetting(QStringLiteral("Pomkucnt")), QStringLiteral("0"));
}
