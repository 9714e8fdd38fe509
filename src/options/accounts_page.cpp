/*
 * Shows the stored accounts in a three-column table and keeps the table, the stored records and
 * the keyring in step as accounts are added, edited or deleted. fillList loads the table, and a
 * press, double-click or keyboard move sets m_selectedRow, the 1-based account number that Edit
 * and Delete use. Add and Edit share openEditor: it runs the editor through runEditor and places
 * the password. It then writes the record at once, appending it as account count + 1 when adding.
 * Deleting forgets the password while the record still exists, then removes the record and its
 * row.
 */
#include "options/accounts_page.h"

#include "options/account_editor.h"
#include "options/controls.h"
#include "options/password_keeping.h"
#include "platform/twips.h"
#include "settings/colour.h"
#include "settings/settings_store.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace options {
namespace {

// Used for both the row height and the header height, so the header is as tall as one row.
constexpr int kRowHeightTwips = 240;

QString mark(qint16 flag)
{
    // A nonzero flag gets one mark and zero the other, so columns 1 and 2 only show on or off.
    return flag != 0 ? QStringLiteral("○") : QStringLiteral("×");
}

} // namespace

AccountsPage::AccountsPage(OptionServices &services, QWidget *parent) : QFrame(parent), m_services(services)
{
    // Runs the editor modally by default; openEditor stores nothing unless this returns Accepted.
    runEditor = [](AccountEditor &editor) { return editor.exec(); };
    keyring = std::make_shared<SecretServiceKeyring>();

    accountList = new QTableWidget(0, 3, this);
    accountList->setObjectName(QStringLiteral("accountList"));
    accountList->setToolTip(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸは編集と同じです"));
    place(accountList, {120, 240, 5415, 5415});
    accountList->setHorizontalHeaderLabels({QString(), QString(), QString()});
    accountList->verticalHeader()->hide();
    accountList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    accountList->verticalHeader()->setDefaultSectionSize(platform::twipsToPixelsY(kRowHeightTwips));
    accountList->horizontalHeader()->setFixedHeight(platform::twipsToPixelsY(kRowHeightTwips));
    accountList->horizontalHeader()->setSectionsClickable(false);
    accountList->horizontalHeader()->setHighlightSections(false);
    accountList->setSelectionBehavior(QAbstractItemView::SelectRows);
    accountList->setSelectionMode(QAbstractItemView::SingleSelection);
    accountList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    accountList->setWordWrap(false);
    accountList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Both the rows and the header get the filter, so a press anywhere on the list reaches
    // listPressed.
    accountList->viewport()->installEventFilter(this);
    accountList->horizontalHeader()->viewport()->installEventFilter(this);
    // Starts with the wide column 0; fillList does not change widths, so callers set them for the
    // stored count.
    setColumnWidths(0);

    addbutton = makeButton(this, QStringLiteral("addbutton"), QStringLiteral("追加"),
                           QStringLiteral("ｱｶｳﾝﾄを新しく追加するぞ"), {120, 5760, 855, 255});
    editbutton = makeButton(this, QStringLiteral("editbutton"), QStringLiteral("編集"),
                            QStringLiteral("選択したｱｶｳﾝﾄの登録情報を編集するぞ"), {1080, 5760, 855, 255});
    delbutton = makeButton(this, QStringLiteral("delbutton"), QStringLiteral("削除"),
                           QStringLiteral("選択したｱｶｳﾝﾄを削除するぞ"), {2040, 5760, 855, 255});
    editbutton->setEnabled(false);
    delbutton->setEnabled(false);

    connect(addbutton, &QPushButton::clicked, this, &AccountsPage::addAccount);
    connect(editbutton, &QPushButton::clicked, this, &AccountsPage::editAccount);
    connect(delbutton, &QPushButton::clicked, this, &AccountsPage::deleteAccount);
    // The highlighted row is always the one Edit and Delete act on, also when the
    // keyboard moves it.
    connect(accountList, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row < 0)
            return;
        // Table rows count from 0 and accounts from 1: table row 0 is account 1.
        m_selectedRow = row + 1;
        editbutton->setEnabled(true);
        delbutton->setEnabled(true);
    });
}

void AccountsPage::setColumnWidths(int storedCount)
{
    // From 20 accounts on, column 0 is 4380 twips instead of 4640, 260 less. For example, 19
    // accounts keep 4640.
    accountList->setColumnWidth(0, platform::twipsToPixelsX(storedCount >= 20 ? 4380 : 4640));
    accountList->setColumnWidth(1, platform::twipsToPixelsX(320));
    accountList->setColumnWidth(2, platform::twipsToPixelsX(320));
}

void AccountsPage::fillList(int count)
{
    // Row count is cleared first so no old items remain, and painting is held off until every row
    // is set.
    accountList->setUpdatesEnabled(false);
    accountList->setRowCount(0);
    // A negative count gives an empty list.
    m_count = qMax(0, count);
    accountList->setRowCount(m_count);
    for (int n = 1; n <= m_count; ++n)
        setRow(n, settings::loadadata(n));
    accountList->setUpdatesEnabled(true);
}

void AccountsPage::setRow(int row, const settings::Account &account)
{
    // An account named "user" on host "pop" shows as "user(pop)", followed by the marks for Check
    // and Alc.
    const QString texts[3] = {account.Aname + u'(' + account.Hname + u')', mark(account.Check), mark(account.Alc)};
    const QColor text = settings::colorFromStored(account.Scolor1);
    const QColor back = settings::colorFromStored(account.Scolor2);
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        item->setForeground(text);
        item->setBackground(back);
        if (column > 0)
            item->setTextAlignment(Qt::AlignCenter);
        // Converts the 1-based account number back to a table row.
        accountList->setItem(row - 1, column, item);
    }
}

bool AccountsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The header row is no account: a press there chooses no row of its own.
        const bool onRows = watched == accountList->viewport();
        // Presses on the header pass an invalid index, so listPressed keeps whatever row is
        // already current.
        listPressed(onRows ? accountList->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint())
                           : QModelIndex());
        if (!onRows)
            return false;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == accountList->viewport()) {
        editAccount();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void AccountsPage::listPressed(const QModelIndex &index)
{
    // Setting the current cell also fires currentCellChanged, which sets the same row.
    if (index.isValid())
        accountList->setCurrentCell(index.row(), 0);
    // A press beside the rows keeps the highlighted row (none: 0, and Delete does nothing).
    m_selectedRow = accountList->currentRow() >= 0 ? accountList->currentRow() + 1 : 0;
    // Both buttons are enabled even when no row is current. Edit then opens an empty editor, and
    // Delete returns early because the row is 0.
    editbutton->setEnabled(true);
    delbutton->setEnabled(true);
}

void AccountsPage::addAccount()
{
    m_editMode = false;
    openEditor();
}

void AccountsPage::editAccount()
{
    // With no account row chosen there is nothing to edit: the editor starts empty, as for Add.
    m_editMode = m_selectedRow != 0;
    openEditor();
}

void AccountsPage::openEditor()
{
    // Modal on the top-level window. The editor borrows keyring's raw pointer, and the page's
    // shared_ptr outlives this local editor.
    AccountEditor editor(m_services, window());
    editor.setKeyring(keyring.get());
    // In add mode passwordEdit keeps its defaults, so placePassword gets no earlier record.
    PasswordEdit passwordEdit;
    if (m_editMode) {
        editor.intoform(m_selectedRow);
        passwordEdit.stored = settings::loadadata(m_selectedRow);
        passwordEdit.number = m_selectedRow;
        passwordEdit.count = m_count;
    }
    // Cancel leaves the table, the records and accountno untouched.
    if (runEditor(editor) != QDialog::Accepted)
        return;

    settings::Account account = editor.account();
    passwordEdit.typed = editor.passwordTyped();
    placePassword(account, passwordEdit, *keyring, m_services.dialogs);
    // Lives until the function returns, so it spans the accountno write and saveadata.
    const settings::WriteBatch batch;
    int n = m_selectedRow;
    if (!m_editMode) {
        // A new account always goes at the end, as number count + 1.
        n = ++m_count;
        accountList->setRowCount(m_count);
        setRow(n, account);
        // Selecting the new row fires currentCellChanged, which makes it the chosen account.
        accountList->setCurrentCell(n - 1, 0);
        settings::writeInt16(QStringLiteral("accountno"), static_cast<qint16>(m_count));
    } else {
        setRow(n, account);
    }
    // Both paths save under n: the new number when adding, the chosen one when editing.
    settings::saveadata(n, account);
}

void AccountsPage::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // The keyring offer is made on the first show only.
    if (m_keyringMoveChecked)
        return;
    m_keyringMoveChecked = true;
    // Asked once the window is up, not while it is being built.
    QTimer::singleShot(0, this, &AccountsPage::offerKeyringMove);
}

void AccountsPage::offerKeyringMove()
{
    // Gets the current account count, so the count must already be loaded by fillList.
    options::offerKeyringMove(m_count, *keyring, m_services.dialogs);
}

void AccountsPage::deleteAccount()
{
    const int k = m_selectedRow;
    // Covers no choice (0) and a number beyond the stored accounts.
    if (k < 1 || k > m_count)
        return;
    // Runs while account k and the old count still exist, before the record is deleted.
    forgetPassword(k, m_count, *keyring);
    settings::deleteadata(k);
    accountList->removeRow(k - 1);
    --m_count;
    // The signal this fires carries row -1, which the connected lambda ignores, so the buttons
    // stay disabled as set below.
    accountList->setCurrentCell(-1, -1);
    accountList->clearSelection();
    m_selectedRow = 0;
    editbutton->setEnabled(false);
    delbutton->setEnabled(false);
}

} // namespace options
