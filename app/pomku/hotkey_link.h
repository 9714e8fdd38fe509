#pragma once
// The list window's hot-key calls carried out by the hot-key module, with the numbers the
// last settings load read.

#include "hotkeys/bas_key.h"
#include "mailform/hotkey_port.h"
#include "mailform/mailform.h"

class HotKeyLink : public mailform::HotKeyPort {
public:
    HotKeyLink(hotkeys::BasKey &basKey, const mailform::MailForm &form) : m_basKey(basKey), m_form(form) {}

    void Hook() override { m_basKey.Hook(); }
    void Unhook() override { m_basKey.Unhook(); }
    void SetHotKeys(int mode) override
    {
        if (mode != 0)
            m_basKey.hotKeyNumbers = m_form.options().hotKeyNumbers;
        m_basKey.SetHotKeys(qint16(mode));
    }

private:
    hotkeys::BasKey &m_basKey;
    const mailform::MailForm &m_form;
};
