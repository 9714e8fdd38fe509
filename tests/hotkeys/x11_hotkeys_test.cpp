// Real global keys on the test's X display: grabs on the root window, keys typed by
// xdotool as another program would, and a second X client holding keys.

#include "hotkeys/bas_key.h"
#include "other_x_client.h"
#include "platform/dialogs.h"
#include "platform/global_keys.h"
#include "pump.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using hotkeys::BasKey;
using hotkeys::HotKeyCommands;
using platform::MsgResult;
using testsupport::pumpUntil;

namespace {

// Lets events that are not supposed to do anything arrive before the test looks.
void settle()
{
    // The 300 ms is long enough for the X events that typed keys produce to be delivered and
    // handled.
    testsupport::pumpFor(300);
}

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Both checks are assertions, so a failed xdotool ends only this helper; callers go on and
    // later expectations report what went missing.
    ASSERT_TRUE(process.waitForFinished(10000)) << "xdotool did not end";
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

void typeKey(const char *key)
{
    xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
}

class X11HotKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Grabs and xdotool need the xcb platform. Hook is called before each test so BasKey
        // reacts to its keys.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
        ASSERT_TRUE(keys->available());
        ASSERT_TRUE(other.connected());
        basKey->Hook();
    }

    // Each command appends its name and argument to log, so tests compare what ran, and in what
    // order, as a string list.
    HotKeyCommands commands()
    {
        HotKeyCommands c;
        c.mnu_opt = [this] { log << "mnu_opt"; };
        c.checkmail = [this](int mode) { log << QStringLiteral("checkmail(%1)").arg(mode); };
        c.mnu_pop = [this] { log << "mnu_pop"; };
        c.ExecMailapp = [this](int n) { log << QStringLiteral("ExecMailapp(%1)").arg(n); };
        c.mnu_end = [this] { log << "mnu_end"; };
        c.OpenOption = [this] { log << "OpenOption"; };
        c.Endfun = [this] { log << "Endfun"; };
        c.End = [this] { log << "End"; };
        return c;
    }

    // Types `key` and waits for `command` to be the one thing that ran.
    void expectKeyRuns(const char *key, const char *command)
    {
        log.clear();
        typeKey(key);
        // Waits for the first command and then settles, so that a second command caused by the
        // same key would also show in log.
        EXPECT_TRUE(pumpUntil([&] { return !log.isEmpty(); })) << key << " ran nothing";
        settle();
        EXPECT_EQ(log, QStringList{command}) << key;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const platform::MessageRequest &r : dialogs.shown)
            texts << r.text;
        return texts;
    }

    QStringList log;
    // The fields are built in this order, and basKey needs keys, dialogs and log before it.
    // Destruction runs in reverse, so basKey releases its grabs before keys and other go away.
    OtherXClient other;
    std::unique_ptr<platform::GlobalKeys> keys = platform::createGlobalKeys();
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<BasKey> basKey = std::make_unique<BasKey>(*keys, dialogs, commands());
};

const quint16 kCtrl = XCB_MOD_MASK_CONTROL;

// A lock key switched on for the length of a scope, then back off.
class LockOn {
public:
    // The lock is typed only when it is off, so a lock that is already on stays on and is not
    // switched off by the constructor.
    LockOn(OtherXClient &client, const char *key, quint16 mask) : m_client(client), m_key(key), m_mask(mask)
    {
        if (!(client.modifierState() & mask))
            typeKey(key);
        pumpUntil([&] { return (m_client.modifierState() & m_mask) != 0; });
    }
    ~LockOn()
    {
        // The lock is switched off only while it is still on; nested LockOn objects end in reverse
        // order.
        if (m_client.modifierState() & m_mask)
            typeKey(m_key);
    }
    bool on() { return (m_client.modifierState() & m_mask) != 0; }

private:
    OtherXClient &m_client;
    const char *m_key;
    quint16 m_mask;
};

} // namespace

TEST_F(X11HotKeysTest, KeysTypedForAnotherProgramReachTheirCommands)
{
    // As decoded by the hot key table: 113 is Ctrl+F2, 114 Ctrl+F3, 223 Shift+F12, 81 Ctrl+Q
    // (character 81), 212 Shift+F1 and 118 Ctrl+F7. Slots 0 to 5 run mnu_opt through mnu_end, as
    // the rows below expect.
    basKey->hotKeyNumbers = {113, 114, 223, 81, 212, 118};
    basKey->SetHotKeys(1);
    ASSERT_TRUE(dialogs.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    struct Row {
        const char *key;
        const char *command;
    };
    const Row rows[] = {
        {"ctrl+F2", "mnu_opt"},        {"ctrl+F3", "checkmail(1)"},   {"shift+F12", "mnu_pop"},
        {"ctrl+q", "ExecMailapp(1)"},  {"shift+F1", "ExecMailapp(2)"}, {"ctrl+F7", "mnu_end"},
    };
    for (const Row &row : rows)
        expectKeyRuns(row.key, row.command);

    // The same keys without their modifier, or with another one, are not ours.
    log.clear();
    // Each of these differs from a registered key by its modifiers or its key, so none of them may
    // match a grab.
    for (const char *key : {"F3", "shift+F3", "ctrl+shift+F3", "ctrl+F12", "q"})
        typeKey(key);
    settle();
    EXPECT_TRUE(log.isEmpty()) << log.join(',').toStdString();
}

TEST_F(X11HotKeysTest, CapsLockAndNumLockDoNotSwallowTheKey)
{
    basKey->SetHotKeys(1);
    ASSERT_TRUE(dialogs.shown.isEmpty());
    {
        // NumLock stays on while CapsLock is added, so the second check runs with both locks held.
        LockOn numLock(other, "Num_Lock", other.numLockMask());
        ASSERT_TRUE(numLock.on());
        expectKeyRuns("ctrl+F3", "checkmail(1)");
        LockOn capsLock(other, "Caps_Lock", XCB_MOD_MASK_LOCK);
        ASSERT_TRUE(capsLock.on());
        expectKeyRuns("ctrl+F3", "checkmail(1)");
    }
    {
        LockOn capsLock(other, "Caps_Lock", XCB_MOD_MASK_LOCK);
        ASSERT_TRUE(capsLock.on());
        expectKeyRuns("ctrl+F7", "mnu_end");
    }
    // Both LockOn scopes have ended, so both locks must be off again.
    EXPECT_EQ(other.modifierState() & (XCB_MOD_MASK_LOCK | other.numLockMask()), 0) << "locks restored";
}

TEST_F(X11HotKeysTest, KeyHeldByAnotherClientGivesTheMessageAndTheOthersWork)
{
    ASSERT_TRUE(other.grab(XK_F4, kCtrl)); // slot 2's default, Ctrl+F4
    basKey->SetHotKeys(1);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("ポップアップの起動キーCtrl+F4の設定に失敗しました")});
    expectKeyRuns("ctrl+F5", "ExecMailapp(1)");
    expectKeyRuns("ctrl+F7", "mnu_end");
}

TEST_F(X11HotKeysTest, KeyHeldOnlyWithNumLockIsRefusedAndOurOtherGrabsOfItAreReleased)
{
    // The other client holds only the NumLock variant of Ctrl+F4, so BasKey can get the plain
    // variant but must refuse the key as a whole.
    ASSERT_TRUE(other.grab(XK_F4, quint16(kCtrl | other.numLockMask())));
    basKey->SetHotKeys(1);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("ポップアップの起動キーCtrl+F4の設定に失敗しました")});
    // Dropping the other client's grab first means isFree now measures only what BasKey left
    // behind.
    other.releaseAll();
    EXPECT_TRUE(other.isFree(XK_F4, kCtrl)) << "a refused key must leave no grab of ours behind";
    // Refusing Ctrl+F4 must not release Ctrl+F3, which BasKey still holds.
    EXPECT_TRUE(other.isHeldElsewhere(XK_F3, kCtrl));
}

TEST_F(X11HotKeysTest, KeyThisKeyboardDoesNotHaveGivesTheMessage)
{
    if (other.hasKey(XK_F16))
        GTEST_SKIP() << "this display's keyboard has F16";
    // Slot 3 was Ctrl+F5; 227 decodes to Shift+F16 with virtual key 127.
    basKey->hotKeyNumbers[3] = 227; // Shift+F16: Xvfb's keyboard stops at F12
    basKey->SetHotKeys(1);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("メーラー1の起動キーShift+F16の設定に失敗しました")});
    EXPECT_TRUE(log.isEmpty());
    expectKeyRuns("ctrl+F6", "ExecMailapp(2)");
}

TEST_F(X11HotKeysTest, QuitKeyHeldElsewhereAsksAndNoEndsTheProgram)
{
    ASSERT_TRUE(other.grab(XK_F7, kCtrl));
    // The answers are used in order: Ok closes the failure message and No answers the re-set
    // question, which leads to Endfun and End.
    dialogs.answers = {MsgResult::Ok, MsgResult::No};
    basKey->SetHotKeys(1);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("終了の起動キーCtrl+F7の設定に失敗しました"),
                                         QStringLiteral("起動キーを設定し直してください\r\n「いいえ」で終了します。")}));
    EXPECT_EQ(log, (QStringList{"Endfun", "End"}));
}

TEST_F(X11HotKeysTest, RegisteringAgainKeepsOneGrabAndClearingReleasesExactlyThoseKeys)
{
    basKey->SetHotKeys(1);
    // Registering a second time must not fail against BasKey's own earlier grabs.
    basKey->SetHotKeys(1); // settings read again
    EXPECT_TRUE(dialogs.shown.isEmpty()) << shownTexts().join('\n').toStdString();
    expectKeyRuns("ctrl+F3", "checkmail(1)");

    // Only slot 1's Ctrl+F3 is released; Ctrl+F4 of slot 2 must stay held.
    basKey->ClearHotKey(1);
    EXPECT_TRUE(other.isFree(XK_F3, kCtrl));
    EXPECT_TRUE(other.isHeldElsewhere(XK_F4, kCtrl));
    log.clear();
    typeKey("ctrl+F3");
    settle();
    EXPECT_TRUE(log.isEmpty());

    // With 0, every default key from Ctrl+F2 to Ctrl+F7 must be free.
    basKey->SetHotKeys(0);
    for (quint32 keysym : {XK_F2, XK_F3, XK_F4, XK_F5, XK_F6, XK_F7})
        EXPECT_TRUE(other.isFree(keysym, kCtrl)) << "F" << (keysym - XK_F1 + 1);
}

TEST_F(X11HotKeysTest, UnhookedKeysStayHeldButRunNothing)
{
    basKey->SetHotKeys(1);
    // Unhook leaves the grabs in place, so the key is still taken from other clients but runs no
    // command.
    EXPECT_TRUE(basKey->Unhook());
    log.clear();
    typeKey("ctrl+F3");
    settle();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(other.isHeldElsewhere(XK_F3, kCtrl));
    basKey->Hook();
    expectKeyRuns("ctrl+F3", "checkmail(1)");
}

TEST_F(X11HotKeysTest, TypingInTheProgramsOwnWindowStillWorksAndItsHotKeysToo)
{
    basKey->SetHotKeys(1);
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    // Waits for real focus so the typed letters go to the edit and not to whatever window X gives
    // them otherwise.
    ASSERT_TRUE(pumpUntil([&] { return edit.hasFocus() && QApplication::focusWindow() != nullptr; }));
    typeKey("x");
    typeKey("ctrl+F3");
    typeKey("y");
    // The grabbed Ctrl+F3 must not reach the edit, and the letters around it must, so the text is
    // exactly "xy".
    EXPECT_TRUE(pumpUntil([&] { return edit.text() == QStringLiteral("xy") && !log.isEmpty(); }))
        << edit.text().toStdString();
    settle();
    EXPECT_EQ(log, QStringList{"checkmail(1)"});
}

TEST_F(X11HotKeysTest, DestroyingReleasesEveryKey)
{
    basKey->SetHotKeys(1);
    // Destroying BasKey alone must give back every grab while keys and other are still alive.
    basKey.reset();
    for (quint32 keysym : {XK_F2, XK_F3, XK_F4, XK_F5, XK_F6, XK_F7})
        EXPECT_TRUE(other.isFree(keysym, kCtrl)) << "F" << (keysym - XK_F1 + 1);
}
