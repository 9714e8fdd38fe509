#include "hotkeys/bas_key.h"

#include "hotkeys/hotkey_number.h"
#include "platform/dialogs.h"
#include "platform/global_keys.h"

namespace hotkeys {

namespace {

const QString kProgramTitle = QStringLiteral("ポムク LAN");

template <typename F, typename... Args>
void run(const F &command, Args... args)
{
    if (command)
        command(args...);
}

} // namespace

BasKey::BasKey(platform::GlobalKeys &keys, platform::Dialogs &dialogs, HotKeyCommands commands)
    : m_keys(keys), m_dialogs(dialogs), m_commands(std::move(commands))
{
}

BasKey::~BasKey()
{
    // The hook calls back into this object: it must not outlive it, nor must the grabs.
    Unhook();
    SetHotKeys(0);
}

void BasKey::Hook()
{
    m_keys.install([this](qint32 id) { WindowProc(id); });
}

bool BasKey::Unhook()
{
    return m_keys.remove();
}

void BasKey::WindowProc(qint32 id)
{
    if (id == 0)
        return; // 0 marks an empty slot, never a registered key
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_hotKeyIds[slot] == id) {
            runSlot(slot);
            return;
        }
    }
}

void BasKey::runSlot(int slot)
{
    switch (slot) {
    case 0: run(m_commands.mnu_opt); break;
    case 1: run(m_commands.checkmail, 1); break;
    case 2: run(m_commands.mnu_pop); break;
    case 3: run(m_commands.ExecMailapp, 1); break;
    case 4: run(m_commands.ExecMailapp, 2); break;
    case 5: run(m_commands.mnu_end); break;
    }
}

bool BasKey::SetHotKey(int slot, const QString &atomName, unsigned modifiers, int virtualKey)
{
    if (m_hotKeyIds[slot] != 0)
        ClearHotKey(slot);
    const quint16 atom = m_atoms.add(atomName);
    if (atom == 0)
        return false;
    // The atom is a 16-bit value kept as a signed 16-bit number widened to 32 bits.
    m_hotKeyIds[slot] = qint32(qint16(atom));
    return m_keys.registerKey(m_hotKeyIds[slot], modifiers, virtualKey);
}

void BasKey::ClearHotKey(int slot)
{
    if (m_hotKeyIds[slot] == 0)
        return;
    m_keys.unregisterKey(m_hotKeyIds[slot]);
    m_atoms.remove(quint16(m_hotKeyIds[slot]));
    m_hotKeyIds[slot] = 0;
}

void BasKey::SetHotKeys(qint16 on)
{
    if (on == 0 || !m_keys.available()) {
        // Without global keys at all nothing is registered and nothing is reported.
        for (int slot = 0; slot < kSlotCount; ++slot)
            ClearHotKey(slot);
        return;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const HotKeyCombo combo = decodeHotKeyNumber(hotKeyNumbers[slot]);
        if (combo.isNone()) {
            // A key switched off in the editor must stop working even without SetHotKeys(0).
            ClearHotKey(slot);
            continue;
        }
        if (SetHotKey(slot, atomName(slot), combo.modifiers, combo.virtualKey))
            continue;
        platform::MessageRequest failed;
        failed.text = slotLabel(slot) + QStringLiteral("の起動キー") + combo.name
                      + QStringLiteral("の設定に失敗しました");
        failed.title = kProgramTitle;
        failed.icon = platform::MsgIcon::None;
        failed.buttons = platform::MsgButtons::Ok;
        m_dialogs.message(failed);
        if (slot == kQuitSlot) {
            askToResetQuitKey();
            return;
        }
    }
}

void BasKey::askToResetQuitKey()
{
    platform::MessageRequest question;
    question.text = QStringLiteral("起動キーを設定し直してください\r\n「いいえ」で終了します。");
    question.title = kProgramTitle;
    question.icon = platform::MsgIcon::Information;
    question.buttons = platform::MsgButtons::YesNo;
    if (m_dialogs.message(question) == platform::MsgResult::Yes) {
        run(m_commands.OpenOption);
        return;
    }
    run(m_commands.Endfun);
    run(m_commands.End);
}

} // namespace hotkeys
