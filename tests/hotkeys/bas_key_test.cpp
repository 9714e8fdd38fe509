/*
 * Tests for BasKey over FakeGlobalKeys, ScriptedDialogs and a CommandLog that records the commands
 * run. Each test sets hotKeyNumbers or marks keys as held elsewhere, calls SetHotKeys(1) to
 * register the six slots and Hook() to route presses, then checks the registered keys, the dialogs
 * shown and the commands logged. SetHotKeys(0) clears every id and atom. In slot order, the six
 * slots run mnu_opt, checkmail(1), mnu_pop, ExecMailapp(1), ExecMailapp(2) and mnu_end. A failed
 * key shows a message naming the slot and the key; a failed quit key then asks a Yes/No question
 * that may reopen the editor or end the program.
 */
#include "hotkeys/bas_key.h"
#include "platform/dialogs.h"
#include "platform/fake_global_keys.h"
#include "platform/global_keys.h"
#include "platform/unavailable_global_keys.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using hotkeys::BasKey;
using hotkeys::HotKeyCommands;
using platform::FakeGlobalKeys;
using platform::kModControl;
using platform::kModShift;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Virtual-key code of function key Fn, with F1 at 112: vkF(7) is 118, and vkF(-20) is 91.
constexpr int vkF(int n) { return 111 + n; }

// Commands that write what ran into a log; OpenOption runs `onOpenOption` if set.
struct CommandLog {
    QStringList log;
    std::function<void()> onOpenOption;

    // The lambdas capture this, so the CommandLog must outlive every copy of the returned
    // commands.
    HotKeyCommands commands()
    {
        HotKeyCommands c;
        c.mnu_opt = [this] { log << "mnu_opt"; };
        c.checkmail = [this](int mode) { log << QStringLiteral("checkmail(%1)").arg(mode); };
        c.mnu_pop = [this] { log << "mnu_pop"; };
        c.ExecMailapp = [this](int n) { log << QStringLiteral("ExecMailapp(%1)").arg(n); };
        c.mnu_end = [this] { log << "mnu_end"; };
        c.OpenOption = [this] {
            log << "OpenOption";
            if (onOpenOption)
                onOpenOption();
        };
        c.Endfun = [this] { log << "Endfun"; };
        c.End = [this] { log << "End"; };
        return c;
    }
};

// Each fixture member is built fresh for each test.
class BasKeyTest : public ::testing::Test {
protected:
    FakeGlobalKeys keys;
    platform::ScriptedDialogs dialogs;
    CommandLog commands;
    // Declared after keys, dialogs and commands, so BasKey is built after them and destroyed first
    // while its references are still valid. It is held by unique_ptr so a test can destroy it
    // early.
    std::unique_ptr<BasKey> basKey = std::make_unique<BasKey>(keys, dialogs, commands.commands());

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const platform::MessageRequest &r : dialogs.shown)
            texts << r.text;
        return texts;
    }
};

// The question shown after the quit key fails; Yes reruns OpenOption and No ends the program.
const QString kQuestion = QStringLiteral("起動キーを設定し直してください\r\n「いいえ」で終了します。");

} // namespace

TEST_F(BasKeyTest, DefaultsRegisterCtrlF2ToCtrlF7SilentlyUnderSixAtoms)
{
    basKey->SetHotKeys(1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_EQ(keys.registered.size(), 6);
    for (int slot = 0; slot < 6; ++slot) {
        const qint32 id = basKey->hotKeyIds()[slot];
        EXPECT_LT(id, 0) << "atoms from 0xC000 are negative as 16-bit numbers";
        EXPECT_EQ(keys.registered.value(id), FakeGlobalKeys::Key(kModControl, vkF(2 + slot))) << slot;
    }
    EXPECT_EQ(basKey->atomsInUse(), 6);
}

TEST_F(BasKeyTest, EachSlotsKeyRunsItsCommandOnlyWhileHooked)
{
    // Numbers up to 118 here are Ctrl plus that key code; 227 and 226 are Shift plus the code less
    // 100, which is 127 = F16 and 126 = F15, as the rows below check.
    basKey->hotKeyNumbers = {65, 114, 227, 90, 112, 226};
    basKey->SetHotKeys(1);
    ASSERT_TRUE(dialogs.shown.isEmpty());
    struct Row {
        unsigned modifiers;
        int virtualKey;
        const char *command;
    };
    const Row rows[] = {
        {kModControl, 'A', "mnu_opt"},        {kModControl, vkF(3), "checkmail(1)"},
        {kModShift, vkF(16), "mnu_pop"},      {kModControl, 'Z', "ExecMailapp(1)"},
        {kModControl, vkF(1), "ExecMailapp(2)"}, {kModShift, vkF(15), "mnu_end"},
    };
    // Registered but not hooked: a press is not taken and runs nothing.
    for (const Row &row : rows)
        EXPECT_FALSE(keys.press(row.modifiers, row.virtualKey)) << "not hooked yet: " << row.command;
    EXPECT_TRUE(commands.log.isEmpty());

    basKey->Hook();
    for (const Row &row : rows) {
        commands.log.clear();
        EXPECT_TRUE(keys.press(row.modifiers, row.virtualKey));
        EXPECT_EQ(commands.log, QStringList{row.command});
    }

    // Only the first Unhook reports that a hook was removed.
    EXPECT_TRUE(basKey->Unhook());
    EXPECT_FALSE(basKey->Unhook());
    commands.log.clear();
    EXPECT_FALSE(keys.press(kModControl, vkF(3)));
    EXPECT_TRUE(commands.log.isEmpty());
}

TEST_F(BasKeyTest, AnIdOfNoSlotRunsNothing)
{
    basKey->SetHotKeys(1);
    basKey->Hook();
    const qint32 cleared = basKey->hotKeyIds()[1];
    basKey->ClearHotKey(1);
    // 0xC000 as a positive qint32 matches no id, because ids are negative. The id cleared from
    // slot 1 must not reach slot 1's command either.
    for (qint32 id : {qint32(0), qint32(1), qint32(0xC000), qint32(-1), cleared})
        keys.deliver(id);
    EXPECT_TRUE(commands.log.isEmpty()) << commands.log.join(',').toStdString();
    keys.deliver(basKey->hotKeyIds()[2]);
    EXPECT_EQ(commands.log, QStringList{"mnu_pop"});
}

TEST_F(BasKeyTest, NumberZeroRegistersNothingAndSaysNothing)
{
    // Zero means no key, so only slot 5's 118 (Ctrl+F7) is even attempted.
    basKey->hotKeyNumbers = {0, 0, 0, 0, 0, 118};
    basKey->SetHotKeys(1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(keys.attempts, QList<FakeGlobalKeys::Key>{FakeGlobalKeys::Key(kModControl, vkF(7))});
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(basKey->hotKeyIds()[slot], 0);
}

TEST_F(BasKeyTest, KeySwitchedOffStopsWorkingWhenTheSettingsAreReadAgain)
{
    basKey->SetHotKeys(1);
    basKey->Hook();
    basKey->hotKeyNumbers[0] = 0; // the editor set "無し"; the start-up loop registers again without clearing
    basKey->SetHotKeys(1);
    EXPECT_FALSE(keys.press(kModControl, vkF(2)));
    EXPECT_EQ(basKey->hotKeyIds()[0], 0);
    // Slot 0's atom is released when its number turns to zero.
    EXPECT_EQ(basKey->atomsInUse(), 5);
    EXPECT_TRUE(commands.log.isEmpty());
}

TEST_F(BasKeyTest, FailedKeyNamesItsCommandAndKeyAndTheRestStillRegister)
{
    keys.heldElsewhere << FakeGlobalKeys::Key(kModControl, vkF(4)); // slot 2's default
    basKey->SetHotKeys(1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    const platform::MessageRequest &shown = dialogs.shown.first();
    EXPECT_EQ(shown.text, QStringLiteral("ポップアップの起動キーCtrl+F4の設定に失敗しました"));
    EXPECT_EQ(shown.title, QStringLiteral("ポムク LAN"));
    EXPECT_EQ(shown.icon, MsgIcon::None);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    for (int slot : {3, 4, 5})
        EXPECT_TRUE(keys.registered.contains(basKey->hotKeyIds()[slot])) << slot;
    EXPECT_TRUE(commands.log.isEmpty());

    // The failed id stays until the keys are cleared; then it and its atom are gone.
    EXPECT_NE(basKey->hotKeyIds()[2], 0);
    // Clearing also deletes the atom of the slot whose registration failed.
    basKey->SetHotKeys(0);
    EXPECT_EQ(basKey->atomsInUse(), 0);
    EXPECT_TRUE(keys.registered.isEmpty());
    for (qint32 id : basKey->hotKeyIds())
        EXPECT_EQ(id, 0);
}

TEST_F(BasKeyTest, FailureMessagesForKeysNoKeyboardHasAndForAKeyUsedTwice)
{
    struct Row {
        std::array<qint16, 6> numbers;
        QStringList messages;
    };
    // A failed key's name follows from its number: 91 is Ctrl with code 91, shown as F-20. 200 is
    // Shift with code 100, shown as F-11. 1 is shown as the raw control character. With 113 in
    // slots 0, 1 and 3, slot 0 registers and the other two fail.
    const Row rows[] = {
        {{91, 114, 115, 116, 117, 118}, {QStringLiteral("設定の起動キーCtrl+F-20の設定に失敗しました")}},
        {{113, 114, 115, 200, 117, 118}, {QStringLiteral("メーラー1の起動キーShift+F-11の設定に失敗しました")}},
        {{113, 114, 115, 116, 1, 118}, {QStringLiteral("メーラー2の起動キーCtrl+\x01の設定に失敗しました")}},
        // The same key in two slots: this program already holds it for the first.
        {{113, 113, 115, 113, 117, 118},
         {QStringLiteral("メールチェックの起動キーCtrl+F2の設定に失敗しました"),
          QStringLiteral("メーラー1の起動キーCtrl+F2の設定に失敗しました")}},
    };
    for (const Row &row : rows) {
        dialogs.shown.clear();
        // Clears the previous row's keys so they cannot collide with this row's.
        basKey->SetHotKeys(0);
        basKey->hotKeyNumbers = row.numbers;
        basKey->SetHotKeys(1);
        EXPECT_EQ(shownTexts(), row.messages);
        EXPECT_TRUE(commands.log.isEmpty());
    }
}

TEST_F(BasKeyTest, QuitKeyFailureAsksAgainAndNoEndsTheProgramAfterTheShutdownPath)
{
    keys.heldElsewhere << FakeGlobalKeys::Key(kModControl, vkF(7));
    // Ok dismisses the failure message and No answers the question; the program then runs Endfun
    // before End.
    dialogs.answers = {MsgResult::Ok, MsgResult::No};
    basKey->SetHotKeys(1);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("終了の起動キーCtrl+F7の設定に失敗しました"));
    const platform::MessageRequest &question = dialogs.shown[1];
    EXPECT_EQ(question.text, kQuestion);
    EXPECT_EQ(question.title, QStringLiteral("ポムク LAN"));
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(commands.log, (QStringList{"Endfun", "End"}));
}

TEST_F(BasKeyTest, YesOpensTheEditorAndTheQuestionComesBackUntilTheQuitKeyWorks)
{
    keys.heldElsewhere << FakeGlobalKeys::Key(kModControl, vkF(7));
    // Like the checker's OpenOption: settings read again, keys registered anew.
    int editorRuns = 0;
    // Mimics the checker's editor: settings are read again and the keys are registered anew, which
    // fails again and reopens the question. On the second run Shift+F16 frees the quit key, so the
    // loop stops after two editor runs.
    commands.onOpenOption = [&] {
        if (++editorRuns == 2)
            basKey->hotKeyNumbers[5] = 227; // the user picked Shift+F16 the second time
        basKey->SetHotKeys(0);
        basKey->SetHotKeys(1);
    };
    // One Ok and one Yes for each failure and question; no answers remain after the quit key
    // works.
    dialogs.answers = {MsgResult::Ok, MsgResult::Yes, MsgResult::Ok, MsgResult::Yes};
    basKey->SetHotKeys(1);

    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("終了の起動キーCtrl+F7の設定に失敗しました"), kQuestion,
                                         QStringLiteral("終了の起動キーCtrl+F7の設定に失敗しました"), kQuestion}));
    EXPECT_EQ(commands.log, (QStringList{"OpenOption", "OpenOption"}));
    EXPECT_EQ(keys.registered.value(basKey->hotKeyIds()[5]), FakeGlobalKeys::Key(kModShift, vkF(16)));
    EXPECT_EQ(keys.registered.size(), 6);
    EXPECT_EQ(basKey->atomsInUse(), 6);
}

TEST_F(BasKeyTest, RegisteringTwiceReplacesEachKeyWithoutPilingUp)
{
    basKey->SetHotKeys(1);
    const auto firstIds = basKey->hotKeyIds();
    // A second registration reuses each slot's id and atom instead of taking new ones.
    basKey->SetHotKeys(1);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "the second registration must not collide with the first";
    EXPECT_EQ(keys.registered.size(), 6);
    EXPECT_EQ(basKey->atomsInUse(), 6);
    EXPECT_EQ(basKey->hotKeyIds(), firstIds);

    basKey->Hook();
    keys.press(kModControl, vkF(3));
    EXPECT_EQ(commands.log, QStringList{"checkmail(1)"});
}

TEST_F(BasKeyTest, DestroyingRemovesTheHookAndTheKeys)
{
    basKey->SetHotKeys(1);
    basKey->Hook();
    // Destroying BasKey alone must uninstall the hook and unregister every key.
    basKey.reset();
    EXPECT_FALSE(keys.installed());
    EXPECT_TRUE(keys.registered.isEmpty());
}

TEST(BasKeyWithoutGlobalKeys, NothingIsRegisteredAndNothingIsShown)
{
    // The tests run offscreen: the platform has no global keys.
    const std::unique_ptr<platform::GlobalKeys> keys = platform::createGlobalKeys();
    ASSERT_FALSE(keys->available());
    platform::ScriptedDialogs dialogs;
    CommandLog commands;
    BasKey basKey(*keys, dialogs, commands.commands());
    basKey.Hook();
    basKey.SetHotKeys(1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    for (qint32 id : basKey.hotKeyIds())
        EXPECT_EQ(id, 0);
    basKey.SetHotKeys(0);
    // Unhook still reports success after Hook on a platform with no global keys.
    EXPECT_TRUE(basKey.Unhook());
    EXPECT_TRUE(commands.log.isEmpty());
}
