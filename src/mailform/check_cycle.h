#pragma once
// What the list window asks of the POP3 engine: its table and counters, the runs it starts
// and the timers of the check cycle. The program wires the real engine; tests a double.

#include "platform/timer.h"
#include "pop3/deletion_log.h"
#include "pop3/mail_table.h"

#include <QString>

#include <memory>

namespace settings {
struct CheckerOptions;
}

namespace mailform {

class CheckCycle {
public:
    virtual ~CheckCycle() = default;

    virtual pop3::MailTable &mailTable() = 0;

    // checkmail(1): a check asked for by the user or by time; checkmail(0): the re-check.
    virtual void checkmail(int mode) = 0;
    // The delete run of the marked messages (subReset, then deleNext). With a log (the
    // alchemy's junk log) each account's entries are written before its deletions.
    virtual void deleteMarked(std::unique_ptr<pop3::DeletionLog> log) = 0;
    // The retrieve run of the marked messages (RetrBt).
    virtual void retrieveMarked() = 0;
    // No network: the runs above would reach no server.
    virtual bool offline() const { return false; }

    virtual int newMailCount() const = 0;
    virtual int prevMailCount() const = 0;
    // newMailCount and prevMailCount back to 0 (the account count changed).
    virtual void clearMailCounts() = 0;
    virtual bool recheckAfterDelete() const = 0;

    virtual qint32 junkCounter() const = 0;
    virtual void setJunkCounter(qint32 value) = 0;

    virtual QString sockLog() const = 0;

    // Switches and timer values of the check cycle, and checktimer's interval.
    virtual void applyOptions(const settings::CheckerOptions &options) = 0;
    virtual void startCloseTimer() = 0;
    virtual void startCheckTimer() = 0;
    virtual void stopCheckTimer() = 0;
    // Timer1, the 300 ms settle timer started whenever the list is left or a run starts;
    // the shutdown waits for its tick.
    virtual platform::Timer &settleTimer() = 0;
};

} // namespace mailform
