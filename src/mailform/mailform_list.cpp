// The list's rows: header, fill, marks, clicks, showing and hiding.
#include "mailform/mailform.h"

#include "mailform/viewform.h"
#include "platform/twips.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace mailform {
namespace {

const QString kMark = QStringLiteral("○");

} // namespace

void MailForm::SetListHeader()
{
    // The subject column gives up the scroll bar's share by itself whenever more rows are
    // listed than fit (MailGrid), so what is shown and what saveListLayout stores agree.
    const QString headers[] = {QString(), QString(), QString(), QStringLiteral("差出人"), QStringLiteral("件名"), QString()};
    for (int col = 0; col < settings::kListColumns; ++col) {
        m_grid->listModel()->setHeaderText(col, headers[col]);
        m_grid->setStoredWidthTwips(col, m_options.gridWidths[size_t(col)]);
    }
    m_grid->setStoredWidthTwips(ColMessage, 0);
}

void MailForm::FillMailList()
{
    if (!m_engine)
        return;
    pop3::MailTable &table = m_engine->mailTable();
    const bool newestFirst = m_options.option(9);
    const bool recheck = m_engine->recheckAfterDelete();
    QVector<MailListRow> rows;
    for (int i = 1; i <= table.accountCount(); ++i) {
        pop3::AccountCheckData &check = table.check(i);
        if (check.mailCount < check.seenCount)
            check.seenCount = 0;
        const int count = qMin<int>(check.mailCount, table.capacity());
        const qsizetype blockStart = rows.size();
        rows.reserve(blockStart + count);
        for (int j = 1; j <= count; ++j)
            rows.append({i, j, !recheck && j > check.seenCount});
        // Newest first: each row went in at the top of its account's block.
        if (newestFirst)
            std::reverse(rows.begin() + blockStart, rows.end());
        check.seenCount = check.mailCount;
    }
    m_grid->listModel()->showRows(table, std::move(rows));
}

pop3::MailEntry *MailForm::listedEntry(int row)
{
    if (!m_engine || !m_grid->listModel()->entryOf(row - 1))
        return nullptr;
    const MailListRow &r = m_grid->listModel()->row(row - 1);
    return &m_engine->mailTable().entry(r.message, r.account);
}

void MailForm::ClearMarks()
{
    for (int r = 1; r < m_grid->rowCountWithHeader(); ++r)
        if (pop3::MailEntry *e = listedEntry(r))
            e->junkMark = 0;
    m_grid->listModel()->refreshRows();
}

void MailForm::clearMailList()
{
    m_grid->clearMessageRows();
}

void MailForm::lvwMailBoxClick()
{
    const int row = m_grid->currentDesignRow();
    if (m_grid->rowCountWithHeader() > 1 && row >= 1 && m_engine) {
        const pop3::MailTable &table = m_engine->mailTable();
        const int a = m_grid->listModel()->row(row - 1).account;
        // The rows of a failed check are shown but not marked: no run acts on them.
        pop3::MailEntry *e = listedEntry(row);
        if (e && table.actionable(a)) {
            e->junkMark = e->junkMark ? 0 : -1;
            m_grid->listModel()->refreshRow(row - 1);
        }
        // The account as its rows were bound, not as the store says now.
        if (table.hasAccount(a))
            m_grid->setToolTip(QStringLiteral("ｱｶｳﾝﾄ：") + table.check(a).look.name);
    }
    bool anyMark = false;
    for (int r = 0; r < m_grid->rowCountWithHeader() && !anyMark; ++r)
        anyMark = m_grid->textAt(faIndex(r, ColMark)) == kMark;
    setRetrBtEnabled(anyMark);
    setDelBtEnabled(anyMark);
}

void MailForm::mnu_pop()
{
    if (m_options.option(12) && m_engine)
        m_engine->stopCheckTimer();
    if (m_mascot)
        m_mascot->clearNewMailFlag();
    show();
    raise();
    activateWindow();
    m_grid->setFocus();
}

void MailForm::OkBtClick()
{
    startTimer1();
    saveListLayout();
    if (!settings::lastStoreWriteSucceeded())
        reportStoreWriteFailure();
    hide();
    if (m_options.option(12) && m_engine)
        m_engine->startCheckTimer();
}

void MailForm::LogBtClick()
{
    if (!m_viewform)
        m_viewform = new ViewForm();
    m_viewform->showText(m_engine ? m_engine->sockLog() : QString());
}

} // namespace mailform
