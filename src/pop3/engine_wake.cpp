// Waking and the network: after a resume or the network's return every account is checked
// once more, never while another run holds the connection; while offline, checks wait.

#include "pop3/check_engine.h"

namespace pop3 {

void CheckEngine::wakeCheck()
{
    // A cycle under way may have begun before the machine slept: its answers say nothing
    // about now, so it finishes and one more full check follows.
    m_checkWaiting = true;
    wakeCheckIfDue();
}

void CheckEngine::wakeCheckIfDue()
{
    // Queued: the end of a run and the network's signals come from deep inside a session's
    // end or a nested event loop, where a new cycle must not begin.
    if (m_checkWaiting)
        QMetaObject::invokeMethod(this, [this] { startWaitingCheck(false); }, Qt::QueuedConnection);
}

void CheckEngine::setOffline(bool offline)
{
    if (offline == m_offline)
        return;
    m_offline = offline;
    if (!offline)
        wakeCheckIfDue();
}

void CheckEngine::runEnded(bool arrivalStarted)
{
    m_runUnderway = false;
    m_onlyAccounts.clear();
    runPushedChecks();
    // The mascot may have just begun telling this check's new mail: the check that follows
    // keeps that arrival instead of taking it back halfway.
    if (m_checkWaiting)
        QMetaObject::invokeMethod(this, [this, arrivalStarted] { startWaitingCheck(arrivalStarted); },
                                  Qt::QueuedConnection);
}

void CheckEngine::startWaitingCheck(bool arrivalUnderway)
{
    // Timed checks paused (the menu, the held list) hold this one back too: it would change
    // the rows the user is marking. Starting them again asks once more (wakeCheckIfDue).
    if (!m_checkWaiting || m_offline || m_runUnderway || !checktimer.isEnabled())
        return;
    m_keepArrival = arrivalUnderway;
    checkmail(1);
    m_keepArrival = false;
}

void CheckEngine::skipOffline(int a)
{
    m_checkWaiting = true;
    if (!m_table.hasAccount(a))
        return;
    // As after a failed check: the rows stay in sight, but nothing acts on them until a
    // check goes through again.
    m_table.check(a).stale = true;
    m_table.rowsChanged(a);
}

} // namespace pop3
