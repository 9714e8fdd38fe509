#pragma once
// `frm_Opt`(2): the filter rules, the exempt addresses, check mode, the filter reset and
// the junk log.

#include "options/option_services.h"

#include <QFrame>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace options {

class FilterPage : public QFrame {
    Q_OBJECT
public:
    explicit FilterPage(OptionServices &services, QWidget *parent = nullptr);

    // The texts with CR LF between lines, as the files hold them.
    void setFilterText(const QString &text);
    QString filterText() const;
    void setExemptText(const QString &text);
    QString exemptText() const;

    // Warns about rule lines that cannot mean what they seem. True when there are none or
    // the user chooses to save them as they stand; otherwise the cursor is put on the first
    // doubtful line so it can be fixed.
    bool confirmRules();

    QPlainTextEdit *filterbox;
    QCheckBox *option10;
    QPushButton *Command4;
    QPushButton *Command1;
    QPlainTextEdit *exembox;
    // Opens the user guide, which the filter box's tooltip points to.
    QPushButton *GuideBt;
    // The guide this page opens; the installed one beside the program.
    QString userGuide;

private:
    void openJunkLog();
    void openUserGuide();

    OptionServices &m_services;
};

} // namespace options
