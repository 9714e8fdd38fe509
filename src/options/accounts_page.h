#pragma once
// `frm_Opt`(1): the account list with Add, Edit and Delete. Account changes are stored at
// once, so they survive the options window's Cancel.

#include "options/option_services.h"
#include "settings/account.h"

#include <QFrame>

#include <functional>
#include <memory>

class QModelIndex;
class QPushButton;
class QTableWidget;

namespace options {

class AccountEditor;
class PasswordKeyring;

class AccountsPage : public QFrame {
    Q_OBJECT
public:
    explicit AccountsPage(OptionServices &services, QWidget *parent = nullptr);

    // Column widths for `storedCount` accounts (column 0 narrower from 20 accounts on,
    // leaving room for the scroll bar).
    void setColumnWidths(int storedCount);
    // Fills the list with accounts 1..count as stored.
    void fillList(int count);
    int accountCount() const { return m_count; }
    int selectedRow() const { return m_selectedRow; }

    void addAccount();
    void editAccount();
    void deleteAccount();

    // Runs the modal editor; tests replace it to fill in the editor instead of a user.
    std::function<int(AccountEditor &)> runEditor;
    // Where passwords are kept besides the file: the desktop's keyring; tests put a double here.
    std::shared_ptr<const PasswordKeyring> keyring;
    // Once per store, when a keyring runs: offers to move the passwords still in the file there.
    void offerKeyringMove();

    QTableWidget *accountList;
    QPushButton *addbutton;
    QPushButton *editbutton;
    QPushButton *delbutton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openEditor();
    void setRow(int row, const settings::Account &account);
    // A press on the list: the row of `index` (invalid beside the rows) becomes the chosen one.
    void listPressed(const QModelIndex &index);

    OptionServices &m_services;
    int m_count = 0;
    int m_selectedRow = 0;
    bool m_editMode = false;
    bool m_keyringMoveChecked = false;
};

} // namespace options
