// The alchemy run and the confirmed deletion of the marked messages.
#include "mailform/mailform.h"

#include "filter/alchemy_run.h"
#include "filter/junk_log.h"
#include "filter/junk_rules.h"
#include "settings/account.h"

#include <QDateTime>

namespace mailform {

void MailForm::DoAlchemy()
{
    if (!m_engine || !m_mascot)
        return;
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
    appendJunkLog();
    m_engine->subReset();
    m_engine->deleNext();
    m_mascot->startAlchemyGesture(0);
}

void MailForm::appendJunkLog()
{
    const QString block = filter::junkLogBlock(
        m_engine->mailTable(), [](int account) { return settings::loadadata(account).Aname; },
        QDateTime::currentDateTime());
    filter::appendJunkLog(block);
}

void MailForm::AlcBtClick()
{
    if (m_mascot)
        m_mascot->stopTimers();
    DoAlchemy();
}

void MailForm::DelBtClick()
{
    if (!m_engine || !m_mascot)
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
    m_engine->subReset();
    m_engine->deleNext();
    m_mascot->startAlchemyGesture(1);
}

} // namespace mailform
