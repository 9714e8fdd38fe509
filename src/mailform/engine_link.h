#pragma once
// Joins the POP3 engine to the list window and the mascot: the engine's host calls go to
// the windows, the windows' engine calls go to the engine. Owns the message table and the
// engine for the life of the program.

#include "imap/push_watches.h"
#include "mailform/check_cycle.h"
#include "pop3/check_engine.h"
#include "pop3/engine_host.h"
#include "pop3/mail_table.h"

#include <functional>
#include <memory>

namespace platform {
class Dialogs;
class SystemWake;
}

namespace mailform {

class MailForm;
class Mascot;

class EngineLink : public pop3::EngineHost, public CheckCycle {
public:
    // socket: the connection the engine uses (a real TCP socket when null).
    EngineLink(MailForm &form, platform::Dialogs &dialogs, std::unique_ptr<pop3::PopSocket> socket = nullptr);
    ~EngineLink() override;

    void setMascot(Mascot &mascot) { m_mascot = &mascot; }
    pop3::CheckEngine &engine() { return *m_engine; }
    // The IMAP accounts' push connections (setOnline, reopenPush for the machine's wake and
    // network state); they follow the accounts at each applyOptions.
    imap::PushWatches &push() { return *m_push; }

    // Follows the machine: a resume or the network's return wakes the checker (wake), and
    // the network's loss makes checks wait (setOffline).
    void followSystem(platform::SystemWake &systemWake);
    // Every account checked once more as soon as nothing stands in the way, and the push
    // connections opened anew. Nothing before the start sequence has shown the mascot.
    void wake();
    void setOffline(bool offline);
    bool offline() const override;
    // The push watches' part in this (set to them at construction; a test may watch instead):
    // told when the network goes (false) and comes back (true), and asked to open their
    // connections anew after a wake.
    std::function<void(bool online)> pushOnline;
    std::function<void()> reopenPush;

    // pop3::EngineHost
    QString caption() const override;
    void setCaption(const QString &text) override;
    void FillMailList() override;
    void ClearMarks() override;
    void SetListHeader() override;
    void clearMailList() override;
    void setRetrBtEnabled(bool on) override;
    void setDelBtEnabled(bool on) override;
    void setMailBoxEnabled(bool on) override;
    void setBusyPointer(bool busy) override;
    void hideMailform() override;
    void controlsOn() override;
    void freezeMascot() override;
    void startMailArrival() override;
    void returnMascotToBase() override;
    void mascotAfterTimeup() override;
    void checkFailed(int account, pop3::CheckFailure kind, const QString &detail) override;
    void checkSucceeded(int account) override;

    // CheckCycle
    pop3::MailTable &mailTable() override { return m_table; }
    void checkmail(int mode) override;
    void deleteMarked(std::unique_ptr<pop3::DeletionLog> log) override;
    void retrieveMarked() override;
    int newMailCount() const override;
    int prevMailCount() const override;
    void clearMailCounts() override;
    bool recheckAfterDelete() const override;
    qint32 junkCounter() const override;
    void setJunkCounter(qint32 value) override;
    QString sockLog() const override;
    void applyOptions(const settings::CheckerOptions &options) override;
    void startCloseTimer() override;
    void startCheckTimer() override;
    void stopCheckTimer() override;
    platform::Timer &settleTimer() override;

private:
    MailForm &m_form;
    Mascot *m_mascot = nullptr;
    pop3::MailTable m_table;
    std::unique_ptr<pop3::CheckEngine> m_engine;
    std::unique_ptr<imap::PushWatches> m_push;
};

} // namespace mailform
