#pragma once
// mailform: the checker's main window, the popup mail list. It owns the grid and the
// toolbar, carries the program's start-up and shutdown, and is what the engine and the
// mascot call back into.

#include "mailform/check_cycle.h"
#include "mailform/check_notice.h"
#include "mailform/mail_grid.h"
#include "mailform/mascot_port.h"
#include "mailform/viewform.h"
#include "platform/dialogs.h"
#include "platform/process_launcher.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "settings/checker_options.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>

class QPushButton;
class QToolButton;

namespace mailform {

class HotKeyPort;

struct Services {
    platform::Dialogs &dialogs;
    platform::Sound &sound;
    platform::ProcessLauncher &launcher;
};

class MailForm : public QWidget {
    Q_OBJECT
public:
    explicit MailForm(const Services &services, QWidget *parent = nullptr);
    ~MailForm() override;

    // The engine, the mascot (or its stand-in) and, when present, the hot keys.
    void attach(CheckCycle &engine, Mascot &mascot, HotKeyPort *hotKeys = nullptr);

    // --- Start-up and shutdown ---
    // Initialize and Load: false when the program must end at once (a second instance, or
    // the user declined to register an account).
    bool startUp(platform::SingleInstance &instance);
    // The shutdown sequence; false when the user chose to keep the program running. Without
    // `mayAsk` (a session that ends without interaction) nothing is asked.
    bool queryUnload(bool mayAsk = true);
    void mnu_opt() { OpenOption(); }
    void OpenOption();
    void mnu_end();
    // Unloads the list window; false when the user chose to keep the program running.
    bool Endfun();
    // Where pomkuopt is looked for: beside the running program unless set.
    void setOptionsEditorPath(const QString &path) { m_optionsEditorPath = path; }
    QString optionsEditorPath() const;
    // Set once the shutdown sequence has run (the program then quits).
    bool isUnloaded() const { return m_unloaded; }
    // Set once the start sequence has shown the mascot: from then on there is running state
    // to store. An end before that leaves the store as it was.
    bool isLoaded() const { return m_loaded; }
    // The end of Load: the mascot placed and shown with the saved item. From here on the run
    // has state of its own that the exit stores.
    void finishLoad();

    // --- Settings ---
    void loadoption();
    void saveListLayout();
    const settings::CheckerOptions &options() const { return m_options; }

    // --- The list ---
    void SetListHeader();
    void FillMailList();
    void ClearMarks();
    void clearMailList();
    int faIndex(int row, int col) const { return m_grid->faIndex(row, col); }
    void mnu_pop();

    // --- Viewer, mail programs, sounds ---
    void ExecMailapp(int index);
    void Popup_Sound();

    // --- Alchemy and deletion ---
    void DoAlchemy();
    // The caption's remark on filter lines the rules leave out, while the user has not yet
    // seen it with the list; empty once told (it is told once per changed filter text).
    QString pendingRuleNote() const { return m_ruleNote; }

    // --- What the engine and the mascot stand-in call ---
    void setRetrBtEnabled(bool on);
    void setDelBtEnabled(bool on);
    void setAlcBtEnabled(bool on);
    void setMailBoxEnabled(bool on);
    void setBusyPointer(bool busy);
    void hideMailform();

    // The caption as the engine sets it (the busy signal); the window's title adds what the
    // failed checks say.
    void setEngineCaption(const QString &text);
    QString engineCaption() const { return m_engineCaption; }
    // A failed check, said in the caption and the mascot's balloon without a box; the
    // account's next good check takes it back.
    void checkFailed(int account, pop3::CheckFailure kind, const QString &detail);
    void checkSucceeded(int account);
    // The user's check met no network (true), said once in the caption and the balloon
    // without a box, or the network is back (false) and the words are taken back.
    void setNoNetwork(bool noNetwork);
    const CheckNotices &checkNotices() const { return m_notices; }

    // Controls, for the program's wiring and for tests.
    MailGrid *lvwMailBox() const { return m_grid; }
    QToolButton *MailBt(int index) const { return m_mailBt[size_t(index)]; }
    QToolButton *RetrBt() const { return m_retrBt; }
    QToolButton *DelBt() const { return m_delBt; }
    QToolButton *AlcBt() const { return m_alcBt; }
    QPushButton *LogBt() const { return m_logBt; }
    QPushButton *OkBt() const { return m_okBt; }
    ViewForm *viewform() const { return m_viewform; }
    const QPixmap &bound() const { return m_bound; }

    // Clicks, as the user makes them.
    void lvwMailBoxClick();
    void lvwMailBoxDblClick();
    // Enter on a row: the viewer with the message, when it has been retrieved.
    void openCurrentRow();
    void OkBtClick();
    void LogBtClick();
    void MailBtClick(int index);
    void AlcBtClick();
    void DelBtClick();

Q_SIGNALS:
    // The shutdown sequence has run; the program ends.
    void unloaded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Esc hides the list as OK does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The counter, the item and the mascot's height, as the shutdown stores them.
    void storeRunningState();
    // Tells the user that what a command of theirs stored did not reach the settings file.
    void reportStoreWriteFailure();
    void buildControls();
    void applyLayoutSize();
    void ShowMail(int account, int message);
    // The table entry a message row (1..) shows; null when the account no longer lists it.
    pop3::MailEntry *listedEntry(int row);
    void startTimer1();
    void recreateMailTable(int accounts);
    // A filter text read anew: its left-out lines become the caption's remark.
    void noteSkippedRules();
    // Puts the remark into a caption at rest; once the list shows it, it has been told.
    void showRuleNote();
    // The design's outer window size in twips, from the inner size.
    double outerWidthTwips() const;
    double outerHeightTwips() const;
    void showNotices();
    // A run of the marked messages (fetch, delete, alchemy) asked for without a network: not
    // begun, said as for a check.
    bool heldForNetwork();

    Services m_services;
    CheckCycle *m_engine = nullptr;
    Mascot *m_mascot = nullptr;
    HotKeyPort *m_hotKeys = nullptr;
    settings::CheckerOptions m_options;
    QString m_optionsEditorPath;
    bool m_unloaded = false;
    bool m_inShutdown = false;
    bool m_loaded = false;
    QStringList m_ruleLinesTold; // the filter text the remark was made for
    bool m_ruleLinesKnown = false;
    QString m_ruleNote;

    MailGrid *m_grid = nullptr;
    std::array<QToolButton *, 3> m_mailBt{}; // [1], [2]
    QToolButton *m_retrBt = nullptr;
    QToolButton *m_delBt = nullptr;
    QToolButton *m_alcBt = nullptr;
    QPushButton *m_logBt = nullptr;
    QPushButton *m_okBt = nullptr;
    QPointer<ViewForm> m_viewform;
    QPixmap m_bound;
    QString m_engineCaption;
    CheckNotices m_notices;
};

} // namespace mailform
