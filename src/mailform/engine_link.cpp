/*
 * Forwards the engine's host calls to the list window and the mascot, and the window's check-cycle
 * calls to the CheckEngine it builds over the shared message table. The constructor gives the
 * engine its journal and IMAP run factories and a PushWatches whose checkAccount signal checks
 * that one account, and presets pushOnline and reopenPush to drive those watches. followSystem
 * ties the machine's offline and wake signals to setOffline and wake. The no-network notice is
 * raised only by checkmail with a nonzero mode while offline, and lowered only when setOffline
 * sees the network back.
 */
#include "mailform/engine_link.h"

#include "filter/junk_log.h"
#include "imap/engine_run.h"
#include "mailform/mailform.h"
#include "mailform/mascot_port.h"
#include "platform/system_wake.h"
#include "settings/checker_options.h"

namespace mailform {

// m_table is declared before m_engine, so the table already exists when the engine is given a
// reference to it; the engine also receives this link as its host.
EngineLink::EngineLink(MailForm &form, platform::Dialogs &dialogs, std::unique_ptr<pop3::PopSocket> socket)
    : m_form(form), m_engine(std::make_unique<pop3::CheckEngine>(m_table, *this, dialogs, std::move(socket)))
{
    // Every check settles, by what the server still lists, the deletions a lost run left
    // pending in the junk log's journal.
    m_engine->setJournalFactory([] { return filter::JunkLogFile::forAlchemyRun(); });
    m_engine->setAccountRunFactory(imap::EngineRun::factory());
    // New mail a server pushes is checked at once, or right after the run under way.
    m_push = std::make_unique<imap::PushWatches>(m_table);
    // The watches object is the connection's context, so the connection ends when m_push is
    // destroyed; each pushed account is checked on its own through checkAccounts.
    QObject::connect(m_push.get(), &imap::PushWatches::checkAccount, m_push.get(),
                     [this](int account) { m_engine->checkAccounts({account}); });
    // setOffline and wake call these only when they are set, so a replaced or cleared function
    // changes what reaches the watches.
    pushOnline = [this](bool online) { m_push->setOnline(online); };
    reopenPush = [this] { m_push->reopenPush(); };
}

// Members are destroyed in reverse order: the push watches, then the engine, then the table the
// engine refers to.
EngineLink::~EngineLink() = default;

QString EngineLink::caption() const
{
    return m_form.engineCaption();
}

void EngineLink::setCaption(const QString &text)
{
    m_form.setEngineCaption(text);
}

void EngineLink::FillMailList()
{
    m_form.FillMailList();
}

void EngineLink::ClearMarks()
{
    m_form.ClearMarks();
}

void EngineLink::SetListHeader()
{
    m_form.SetListHeader();
}

void EngineLink::clearMailList()
{
    m_form.clearMailList();
}

void EngineLink::setRetrBtEnabled(bool on)
{
    m_form.setRetrBtEnabled(on);
}

void EngineLink::setDelBtEnabled(bool on)
{
    m_form.setDelBtEnabled(on);
}

void EngineLink::setMailBoxEnabled(bool on)
{
    m_form.setMailBoxEnabled(on);
}

void EngineLink::setBusyPointer(bool busy)
{
    m_form.setBusyPointer(busy);
}

void EngineLink::hideMailform()
{
    m_form.hideMailform();
}

void EngineLink::controlsOn()
{
    // Only the alchemy button is turned back on here; the other buttons follow their own host
    // calls.
    m_form.setAlcBtEnabled(true);
}

void EngineLink::freezeMascot()
{
    // m_mascot stays null until setMascot, so mascot calls that come before it are dropped.
    if (m_mascot)
        m_mascot->freeze();
}

void EngineLink::startMailArrival()
{
    if (m_mascot)
        m_mascot->startMailArrival();
}

void EngineLink::returnMascotToBase()
{
    if (m_mascot)
        m_mascot->returnToBase();
}

void EngineLink::mascotAfterTimeup()
{
    if (m_mascot)
        m_mascot->afterTimeup();
}

void EngineLink::checkFailed(int account, pop3::CheckFailure kind, const QString &detail)
{
    m_form.checkFailed(account, kind, detail);
}

void EngineLink::checkSucceeded(int account)
{
    m_form.checkSucceeded(account);
}

void EngineLink::checkmail(int mode)
{
    // The user's check without a network: said quietly, and it waits for the network.
    if (mode != 0 && m_engine->isOffline())
        m_form.setNoNetwork(true);
    // The engine gets every call, whatever the mode and network state; only the notice depends on
    // them.
    m_engine->checkmail(qint16(mode));
}

void EngineLink::followSystem(platform::SystemWake &systemWake)
{
    // The engine is the context of both connections, so they end with it.
    QObject::connect(&systemWake, &platform::SystemWake::offlineChanged, m_engine.get(),
                     [this](bool offline) { setOffline(offline); });
    QObject::connect(&systemWake, &platform::SystemWake::wake, m_engine.get(), [this] { wake(); });
    // Applied at once, so the engine and the watches start from the machine's present state rather
    // than waiting for its first change.
    setOffline(systemWake.isOffline());
}

void EngineLink::wake()
{
    // Before the start sequence ends (first-run questions, the editor) or after the shutdown
    // there is no cycle to run; the start's own check, if any, is the fresh one.
    if (!m_form.isLoaded() || m_form.isUnloaded())
        return;
    // The check is asked for before the push connections are reopened.
    m_engine->wakeCheck();
    if (reopenPush)
        reopenPush();
}

void EngineLink::setOffline(bool offline)
{
    m_engine->setOffline(offline);
    // Losing the network leaves the notice as it is; only its return clears it.
    if (!offline)
        m_form.setNoNetwork(false);
    // The watches hear the inverse: offline true becomes online false.
    if (pushOnline)
        pushOnline(!offline);
}

bool EngineLink::offline() const
{
    return m_engine->isOffline();
}

void EngineLink::deleteMarked(std::unique_ptr<pop3::DeletionLog> log)
{
    m_engine->startDeleteRun(std::move(log));
}

void EngineLink::retrieveMarked()
{
    m_engine->startRetrieve();
}

int EngineLink::newMailCount() const
{
    return m_engine->newMailCount();
}

int EngineLink::prevMailCount() const
{
    return m_engine->prevMailCount();
}

void EngineLink::clearMailCounts()
{
    m_engine->clearMailCounts();
}

bool EngineLink::recheckAfterDelete() const
{
    return m_engine->recheckAfterDelete();
}

qint32 EngineLink::junkCounter() const
{
    return m_engine->junkCounter();
}

void EngineLink::setJunkCounter(qint32 value)
{
    m_engine->setJunkCounter(value);
}

QString EngineLink::sockLog() const
{
    return m_engine->sockLog();
}

void EngineLink::applyOptions(const settings::CheckerOptions &options)
{
    // Only the listed fields are copied: entries 3 and 8 of optionValues feed Option3value and
    // Option8value, and the rest of the engine's options keep their values.
    pop3::EngineOptions &o = m_engine->options;
    o.accountno = options.accountCount;
    o.Option3value = options.optionValues[3];
    o.Option8value = options.optionValues[8];
    o.Checktimerval = options.checkTimerVal;
    o.Closetimerval = options.closeTimerVal;
    o.Timeupval = options.timeupVal;
    // The push watches follow the new account count after the engine's options are set.
    m_push->sync(options.accountCount);
}

void EngineLink::startCloseTimer()
{
    // A close timer value of 0 leaves the close timer stopped.
    if (m_engine->options.Closetimerval != 0)
        m_engine->closetimer.start();
}

void EngineLink::startCheckTimer()
{
    m_engine->checktimer.start();
    // A wake or pushed mail that came while timed checks were paused has its turn now.
    m_engine->wakeCheckIfDue();
    m_engine->runPushedChecks();
}

void EngineLink::stopCheckTimer()
{
    m_engine->checktimer.stop();
}

platform::Timer &EngineLink::settleTimer()
{
    // The engine's Timer1 is handed out itself, so callers start and stop the engine's timer
    // directly.
    return m_engine->Timer1;
}

} // namespace mailform
