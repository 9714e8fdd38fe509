// The viewer, the mail programs and the new-mail sounds.
#include "mailform/mailform.h"

#include "mailform/mailsup.h"
#include "mailform/viewform.h"
#include "settings/account.h"

#include <QFileInfo>
#include <QToolButton>

namespace mailform {

void MailForm::lvwMailBoxDblClick()
{
    // RetrBt is enabled only while some row carries the mark (lvwMailBoxClick), so a double click
    // with nothing marked does nothing.
    if (!m_retrBt->isEnabled() || !m_engine)
        return;
    const int row = m_grid->currentDesignRow();
    // Design rows count the header as row 0, so the model row is one less.
    if (m_grid->rowCountWithHeader() > 1 && row >= 1) {
        if (pop3::MailEntry *e = listedEntry(row)) {
            const MailListRow &r = m_grid->listModel()->row(row - 1);
            ShowMail(r.account, r.message);
            e->junkMark = 0;
            // Opening a message takes its mark off and redraws that row.
            m_grid->listModel()->refreshRow(row - 1);
        }
        // Both buttons are disabled even when the row has no entry, until the next click counts
        // the marks again.
        setRetrBtEnabled(false);
        setDelBtEnabled(false);
    }
}

// Opens the current row's message like a double click, but with no RetrBt check and no change to
// the mark.
void MailForm::openCurrentRow()
{
    const int row = m_grid->currentDesignRow();
    if (row < 1 || !listedEntry(row))
        return;
    const MailListRow &r = m_grid->listModel()->row(row - 1);
    ShowMail(r.account, r.message);
}

void MailForm::ShowMail(int account, int message)
{
    // There is no engine check here: callers reach it only after listedEntry has found an entry,
    // which needs an engine.
    const pop3::MailEntry &e = m_engine->mailTable().entry(message, account);
    // A message with no body opens nothing, and no viewer window is created.
    if (e.bodyText.isEmpty())
        return;
    if (!m_viewform)
        m_viewform = new ViewForm();
    m_viewform->showText(mailViewText(e));
}

void MailForm::MailBtClick(int index)
{
    startTimer1();
    hide();
    ExecMailapp(index);
}

void MailForm::ExecMailapp(int index)
{
    startTimer1();
    // Only the two configured programs, 1 and 2, can be started. An unparsable path or a program
    // that is not an existing file is skipped with no message.
    if (index != 1 && index != 2)
        return;
    const MailProgramCommand command = parseMailProgram(m_options.mailerDir(index));
    if (!command.valid || !QFileInfo(command.program).isFile())
        return;
    m_services.launcher.startDetached(command.program, command.arguments);
}

void MailForm::Popup_Sound()
{
    if (m_options.option(1)) {
        show();
        raise();
        if (m_engine)
            m_engine->startCloseTimer();
    }
    if (!m_options.option(2) || !m_engine)
        return;
    // Each account with new mail and sound mode 1 plays its own file at once, or beeps when it has
    // none. Mode 0 only sets a flag, so the common sound plays once at the end. For example, modes
    // 0, 0 and 1 give one own file and then one common play. Any other mode is silent.
    bool common = false;
    const pop3::MailTable &table = m_engine->mailTable();
    for (int i = 1; i <= table.accountCount(); ++i) {
        if (!table.check(i).hasNewMail)
            continue;
        // The sound chosen when the account's rows were bound, whatever the store says now.
        const pop3::AccountLook &look = table.check(i).look;
        if (look.soundMode == 1) {
            if (!look.soundFile.isEmpty())
                m_services.sound.playSync(look.soundFile);
            else
                m_services.sound.beep();
        } else if (look.soundMode == 0) {
            common = true;
        }
    }
    if (common) {
        if (!m_options.wavDir.isEmpty())
            m_services.sound.playAsync(m_options.wavDir);
        else
            m_services.sound.beep();
    }
}

} // namespace mailform
