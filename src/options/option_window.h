#pragma once
// `optionform`: the options editor's window. Three pages behind tab buttons; OK saves the
// general settings, the filter texts and the hot keys and ends (after a warning about rule
// lines that cannot mean what they seem), Cancel ends without.

#include "options/option_services.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace options {

class AccountsPage;
class FilterPage;
class GeneralPage;

class OptionWindow : public QDialog {
    Q_OBJECT
public:
    explicit OptionWindow(OptionServices &services, QWidget *parent = nullptr);

    void readoption();
    // False (and the user told) when a filter text could not be written.
    bool saveoption();
    void checkTimerbox(int k);
    void showPage(int k);
    int currentPage() const { return m_page; }
    // The tab buttons' colours: pure green for the selected one.
    static QColor selectedTabColor() { return QColor(0, 255, 0); }

    QPushButton *Tab1[3];
    GeneralPage *general;
    AccountsPage *accounts;
    FilterPage *filter;
    QPushButton *Command5;
    QPushButton *OkBt;
    QPushButton *CancelBt;

private:
    void okClicked();
    bool hotKeysClash() const;
    void clearCounter();
    QWidget *page(int k) const;
    QLineEdit *timerbox(int k) const; // timerbox1..timerbox3 of the general page

    OptionServices &m_services;
    QString m_defaultFilterText;
    bool m_timerInvalid[4] = {};
    int m_page = -1;
};

} // namespace options
