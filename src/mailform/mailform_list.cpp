// The list's rows: header, fill, marks, clicks, showing and hiding.
#include "mailform/mailform.h"

#include "mailform/viewform.h"
#include "platform/twips.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include <QPushButton>
#include <QToolButton>

namespace mailform {
namespace {

const QString kMark = QStringLiteral("○");

} // namespace

void MailForm::SetListHeader()
{
    std::array<int, settings::kListColumns> widths{};
    for (int col = 0; col < settings::kListColumns; ++col)
        widths[size_t(col)] = m_options.gridWidths[size_t(col)];
    const int fits = settings::visibleMessageRows(m_grid->height(), m_grid->rowHeightPx());
    if (m_engine && fits < m_engine->newMailCount())
        widths[4] -= settings::kScrollBarTwips;
    const QString headers[] = {QString(), QString(), QString(), QStringLiteral("差出人"), QStringLiteral("件名"), QString()};
    for (int col = 0; col < settings::kListColumns; ++col) {
        m_grid->setCellText(0, col, headers[col]);
        m_grid->setColumnWidthTwips(col, widths[size_t(col)]);
    }
    m_grid->setColumnWidthTwips(MailGrid::ColMessage, 0);
}

void MailForm::paintAttachPicture(int row, const pop3::MailEntry &entry)
{
    m_grid->setCellPicture(row, MailGrid::ColAttach, entry.hasAttach ? m_bound : QPixmap());
}

void MailForm::FillMailList()
{
    if (!m_engine)
        return;
    pop3::MailTable &table = m_engine->mailTable();
    m_grid->setUpdatesEnabled(false);
    m_grid->clearMessageRows();
    const bool newestFirst = m_options.option(9);
    const bool recheck = m_engine->recheckAfterDelete();
    for (int i = 1; i <= table.accountCount(); ++i) {
        const int blockStart = m_grid->rowCountWithHeader();
        pop3::AccountCheckData &check = table.check(i);
        if (check.mailCount < check.seenCount)
            check.seenCount = 0;
        const settings::Account account = settings::loadadata(i);
        const QColor text = colourFromBgr(account.Scolor1);
        const QColor background = colourFromBgr(account.Scolor2);
        const int count = qMin<int>(check.mailCount, table.capacity());
        for (int j = 1; j <= count; ++j) {
            const pop3::MailEntry &e = table.entry(j, i);
            const QStringList cells{QString(), e.junkMark ? kMark : QString(), QString(), e.fromText, e.subjectText,
                                    QString::number(i), QString::number(j)};
            const int row = m_grid->insertMessageRow(cells.join(QLatin1Char('\t')),
                                                     newestFirst ? blockStart : m_grid->rowCountWithHeader());
            m_grid->setRowColours(row, text, background);
            if (!e.bodyText.isEmpty()) {
                m_grid->setBold(row, MailGrid::ColFrom, true);
                m_grid->setBold(row, MailGrid::ColSubject, true);
            }
            paintAttachPicture(row, e);
            if (!recheck && j > check.seenCount)
                m_grid->setCellText(row, MailGrid::ColNew, QStringLiteral("N"));
        }
        check.seenCount = check.mailCount;
    }
    m_grid->setUpdatesEnabled(true);
}

void MailForm::ClearMarks()
{
    if (!m_engine)
        return;
    pop3::MailTable &table = m_engine->mailTable();
    m_grid->setUpdatesEnabled(false);
    for (int r = 1; r < m_grid->rowCountWithHeader(); ++r) {
        m_grid->setCellText(r, MailGrid::ColMark, QString());
        const int a = m_grid->cellText(r, MailGrid::ColAccount).toInt();
        const int m = m_grid->cellText(r, MailGrid::ColMessage).toInt();
        if (!table.contains(m, a))
            continue;
        pop3::MailEntry &e = table.entry(m, a);
        e.junkMark = 0;
        if (!e.bodyText.isEmpty()) {
            m_grid->setBold(r, MailGrid::ColFrom, true);
            m_grid->setBold(r, MailGrid::ColSubject, true);
        }
        paintAttachPicture(r, e);
    }
    m_grid->setUpdatesEnabled(true);
}

void MailForm::clearMailList()
{
    m_grid->clearMessageRows();
}

void MailForm::lvwMailBoxClick()
{
    const int row = m_grid->currentDesignRow();
    if (m_grid->rowCountWithHeader() > 1 && row >= 1 && m_engine) {
        const int a = m_grid->cellText(row, MailGrid::ColAccount).toInt();
        const int m = m_grid->cellText(row, MailGrid::ColMessage).toInt();
        pop3::MailTable &table = m_engine->mailTable();
        const bool marked = !m_grid->cellText(row, MailGrid::ColMark).isEmpty();
        m_grid->setCellText(row, MailGrid::ColMark, marked ? QString() : kMark);
        if (table.contains(m, a))
            table.entry(m, a).junkMark = marked ? 0 : -1;
        const QString name = settings::readSetting(settings::numberedKey(QStringLiteral("Aname"), a));
        m_grid->setToolTip(QStringLiteral("ｱｶｳﾝﾄ：") + name);
    }
    bool anyMark = false;
    for (int r = 0; r < m_grid->rowCountWithHeader() && !anyMark; ++r)
        anyMark = m_grid->textAt(faIndex(r, MailGrid::ColMark)) == kMark;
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
