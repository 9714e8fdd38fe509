#pragma once
// `frm_Opt`(0): timers, switches, sounds, mail programs and the six hot-key boxes.

#include "options/option_services.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace options {

class GeneralPage : public QFrame {
    Q_OBJECT
public:
    explicit GeneralPage(OptionServices &services, QWidget *parent = nullptr);

    // Fills the six hot-key boxes with their entries and selects the first ("Ctrl+A").
    void fillHotKeyBoxes();
    // Selects the first entry of slot's box with that number; none matching keeps the first.
    void selectHotKey(int slot, qint16 number);
    qint16 selectedHotKey(int slot) const;

    // Enabled states that follow `option1`, `option2` and `option11`.
    void updateDependentControls();

    QLineEdit *timerbox1;
    QLineEdit *timerbox2;
    QLineEdit *timerbox3;
    // option1..option12 except option10, which lies on the filter page (index = number).
    QCheckBox *option[13] = {};
    // Start at login (an XDG autostart entry, not a key of the store).
    QCheckBox *AutoStart;
    QGroupBox *Frame2;
    QGroupBox *Frame1;
    QPushButton *Command3;
    QLineEdit *Wavbox;
    QPushButton *Command2;
    QLineEdit *Wavbox2;
    QPushButton *Command6;
    QLineEdit *Mailerbox[3] = {}; // 1 and 2
    QPushButton *RefBt[3] = {};   // 1 and 2
    QComboBox *cmb_Key[6];

private:
    void buildTopControls();
    void buildMailFrame();
    void buildHotKeyFrame();
    void setFrameTabOrder();
    void pickInto(QLineEdit *box, const FileRequest &request);
    void resetColumnWidths();

    OptionServices &m_services;
};

} // namespace options
