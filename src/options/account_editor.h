#pragma once
// `accountform`: the modal editor of one account. It only edits; the accounts page stores
// what it returns.

#include "options/option_services.h"
#include "settings/account.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace options {

class ColorPatch;

class AccountEditor : public QDialog {
    Q_OBJECT
public:
    explicit AccountEditor(OptionServices &services, QWidget *parent = nullptr);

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

private:
    void buildControls();
    void pickColorFor(ColorPatch *patch);
    void okClicked();
    bool portIsValid() const;
    void tlsChosen(int tls);
    void updateCertButton();
    void forgetPin();
    void checkCertificate();

    OptionServices &m_services;
    QString m_tlsPin; // "TlsPin": the certificate the user accepted for this server
};

} // namespace options
