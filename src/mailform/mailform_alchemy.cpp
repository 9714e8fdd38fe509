// The alchemy run and the confirmed deletion of the marked messages.
#include "mailform/mailform.h"

#include "filter/alchemy_run.h"
#include "filter/junk_log.h"
#include "filter/junk_rules.h"
#include "filter/rule_warnings.h"

namespace mailform {

void MailForm::noteSkippedRules()
{
    if (m_ruleLinesKnown && m_options.filterLines == m_ruleLinesTold)
        return;
    m_ruleLinesKnown = true;
    m_ruleLinesTold = m_options.filterLines;
    m_ruleNote = filter::skippedLinesNote(filter::ruleWarnings(m_options.filterLines));
    showRuleNote();
}

void MailForm::showRuleNote()
{
    if (m_ruleNote.isEmpty())
        return;
    const QString caption = windowTitle();
    // The busy captions are signals the mascot reads; the remark waits for the next one at rest.
    if (caption.contains(QStringLiteral("チェック中")) || caption.contains(QStringLiteral("削除中")))
        return;
    if (!caption.endsWith(m_ruleNote)) {
        setWindowTitle(caption + m_ruleNote); // comes back here through windowTitleChanged
        return;
    }
    if (isVisible())
        m_ruleNote.clear();
}

void MailForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showRuleNote();
}

void MailForm::DoAlchemy()
{
    if (!m_engine || !m_mascot)
        return;
    // From the button, the mascot's menu or after the arrival alike.
    if (heldForNetwork()) {
        m_mascot->returnToIdle();
        return;
    }
    pop3::MailTable &table = m_engine->mailTable();
    const filter::JunkRules rules(m_options.filterLines, m_options.exemptLines);
    const int matches = filter::markJunk(table, filter::takesPartInAlchemy,
                                         [&rules](const pop3::MailEntry &e) { return rules.matchCount(e); });
    if (matches == 0) {
        m_mascot->returnToIdle();
        return;
    }
    FillMailList();
    setRetrBtEnabled(true);
    setDelBtEnabled(true);
    setMailBoxEnabled(true);
    if (m_options.option(10)) {
        m_mascot->returnToIdle();
        return;
    }
    setBusyPointer(true);
    // The junk goes to the log account by account, before its deletion, and stays there only
    // for what the server deleted.
    m_engine->deleteMarked(filter::JunkLogFile::forAlchemyRun());
    m_mascot->startAlchemyGesture(0);
}

void MailForm::AlcBtClick()
{
    if (m_mascot)
        m_mascot->stopTimers();
    DoAlchemy();
}

void MailForm::DelBtClick()
{
    if (!m_engine || !m_mascot || heldForNetwork())
        return;
    platform::MessageRequest question;
    question.text = QStringLiteral("○の付いたメールを削除するぜ\r\nホントにいいか？");
    question.title = QStringLiteral("ザポ");
    question.icon = platform::MsgIcon::None;
    question.buttons = platform::MsgButtons::YesNo;
    question.defaultButton = 1;
    if (m_services.dialogs.message(question) != platform::MsgResult::Yes)
        return;
    setBusyPointer(true);
    m_mascot->stopTimers();
    m_engine->deleteMarked(nullptr); // writes nothing to the junk log
    m_mascot->startAlchemyGesture(1);
}

} // namespace mailform
