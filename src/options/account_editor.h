#pragma once
// `accountform`: the modal editor of one account. It only edits; the accounts page stores
// what it returns.

#include "auth/token_command.h"
#include "options/option_services.h"
#include "settings/account.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace options {

class ColorPatch;
class PasswordKeyring;

class AccountEditor : public QDialog {
    Q_OBJECT
public:
    explicit AccountEditor(OptionServices &services, QWidget *parent = nullptr);
    ~AccountEditor() override;

    // Fills the editor with account n as stored, for Edit.
    void intoform(int n);
    // The account as the boxes hold it (valid once the editor was accepted).
    settings::Account account() const;

    QLineEdit *Accountname;
    QLineEdit *Hostname;
    QLineEdit *Portbox;
    QLineEdit *UserName;
    QLineEdit *MailPassWord;
    QComboBox *TlsBox;        // "Tls": the items' order is the stored value
    QPushButton *TlsCertButton;
    QLabel *TlsPinState;          // which certificate the account trusts
    QPushButton *TlsForgetButton; // forgets the trusted certificate
    ColorPatch *Colorbox;
    ColorPatch *Colorbox2;
    QRadioButton *Option1[3];
    QLineEdit *Wavbox;
    QPushButton *Command3;
    QCheckBox *Check1;
    QCheckBox *Check2;
    QPushButton *Command1;
    QPushButton *Command2;

    // Receiving: "Proto" (the items' order is the stored value) and "Folder", IMAP only.
    QComboBox *ProtoBox;
    QLineEdit *FolderBox;
    // Login: "Authmech" (each item's data is its stored value), "Tokencmd", and where the
    // password is kept.
    QComboBox *AuthmechBox;
    QLineEdit *TokencmdBox;
    QPushButton *TokenTestButton; // runs the token command once and says whether a token came
    QLabel *TokenNote;
    QLabel *PasswordPlace;

    // The keyring the password is read from and kept in; none: the store's file only.
    void setKeyring(const PasswordKeyring *keyring);
    // Whether the user changed the password box since the editor was filled.
    bool passwordTyped() const { return m_passwordTyped; }
    // The usual port of a protocol ("Proto") with a connection security ("Tls").
    static int defaultPort(int proto, int tls);

private:
    void buildControls();
    void pickColorFor(ColorPatch *patch);
    void okClicked();
    bool portIsValid() const;
    void tlsChosen(int tls);
    void updateCertButton();
    void forgetPin();
    void checkCertificate();

    void buildReceiveControls();
    void buildLoginControls();
    void widenForOwnColumn();
    void protocolChosen(int proto);
    // Replaces a port still at the usual one of the previous choice by the current choice's.
    void proposeDefaultPort();
    void loginChanged();
    void tryTokenCommand();
    void tokenTried(const auth::TokenResult &result);
    void showPasswordPlace();
    void fillReceiveAndLogin(const settings::Account &a);
    void takeReceiveAndLogin(settings::Account &a) const;
    // False (after telling the user) when the login choice cannot work as it stands.
    bool loginIsComplete();

    OptionServices &m_services;
    QString m_tlsPin; // "TlsPin": the certificate the user accepted for this server
    // The protocol and security whose usual port the port box was last given.
    int m_portProto = settings::kProtoPop3;
    int m_portTls = 0;
    const PasswordKeyring *m_keyring = nullptr;
    qint16 m_storedPwkeyring = 0;
    bool m_passwordUnread = false; // the keyring held the password but did not give it
    bool m_passwordTyped = false;
    bool m_keyringRuns = false;
    bool m_filled = false; // intoform gave it a stored account
    std::unique_ptr<auth::TokenCommand> m_tokenTrial; // while the test run of the token command goes
};

} // namespace options
