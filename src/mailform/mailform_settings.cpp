// loadoption and saveListLayout as the running windows and timers take them.
#include "mailform/mailform.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace mailform {

// Reads the options for the primary screen's size and pushes them to the engine, the mascot, the
// buttons and the grid. Callers reload with it after the store changes, as at start-up and after
// the options editor.
void MailForm::loadoption()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, 1024 by 768 is passed so the options can still be read.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    m_options = settings::readCheckerOptions(screenSize.width(), screenSize.height(), platform::twipsPerPixelX(),
                                             platform::twipsPerPixelY());
    if (m_engine) {
        m_engine->setJunkCounter(m_options.junkCounter);
        // The table is resized only when the store names at least one account, so a store with
        // none leaves the engine's table as it was.
        if (m_options.accountCount > 0)
            m_engine->mailTable().resizeAccounts(m_options.accountCount);
        m_engine->applyOptions(m_options);
    }
    if (m_mascot)
        m_mascot->applyOptions(m_options);
    // Only indexes 1 and 2 are set. A mail program button and its mascot menu item are enabled
    // just when that program's path is non-empty.
    for (int i = 1; i <= 2; ++i) {
        const bool hasProgram = !m_options.mailerDir(i).isEmpty();
        m_mailBt[size_t(i)]->setEnabled(hasProgram);
        if (m_mascot)
            m_mascot->setMailerMenuEnabled(i, hasProgram);
    }
    m_logBt->setVisible(m_options.option(8));
    // These widths come straight from the store, before SetListHeader sets the stored widths and
    // zeroes the message column.
    for (int col = 0; col < settings::kListColumns; ++col)
        m_grid->setColumnWidthTwips(col, m_options.gridWidths[size_t(col)]);
    applyLayoutSize();
    noteSkippedRules();
}

void MailForm::saveListLayout()
{
    settings::ListLayout layout;
    for (int col = 0; col < settings::kListColumns; ++col)
        layout.columnWidths[size_t(col)] = m_grid->columnWidthTwips(col);
    layout.gridHeightPx = m_grid->height();
    layout.rowHeightPx = m_grid->rowHeightPx();
    // The header row is counted in rowCountWithHeader, so an empty list stores 0 listed messages.
    layout.listedMessages = m_grid->rowCountWithHeader() - 1;
    layout.windowWidth = outerWidthTwips();
    layout.windowHeight = outerHeightTwips();
    settings::saveListLayout(layout);
    // What was stored is what the next SetListHeader applies, so a column the user dragged
    // keeps its width when new mail refills the list.
    for (int col = 0; col < settings::kListColumns; ++col)
        m_options.gridWidths[size_t(col)] = qint16(settings::storedColumnWidth(layout, col));
    // The window size is cut to qint16 to match the options' fields.
    m_options.frmWidth = qint16(layout.windowWidth);
    m_options.frmHeight = qint16(layout.windowHeight);
}

} // namespace mailform
