// The retrieve and delete runs: the clicks that start them and their drivers retrNext and
// deleNext, one account after another. Each account's session does the work (retrieve_job.h,
// delete_job.h); a delete run ends with the re-check.

#include "pop3/check_engine.h"

#include "pop3/delete_job.h"
#include "pop3/retrieve_job.h"

namespace pop3 {

// Saves the caption so that retrNext can restore it at the run's end, then resets the account
// counter so that the first retrNext call moves on to account 1.
void CheckEngine::startRetrieve()
{
    m_host.setBusyPointer(true);
    m_savedCaption = m_host.caption();
    Timer1.start();
    // Any session still running is cut short before this run's first connection opens.
    subDisConn();
    stopDrivers();
    m_runUnderway = true;
    m_curAcct = 0;
    m_goneCount = 0;
    m_sockLog.clear();
    retrNext();
}

// Each call advances m_curAcct by one. It starts a session on the first account that has wanted
// rows, or ends the run once it is past options.accountno.
void CheckEngine::retrNext()
{
    for (;;) {
        timeuptimer.stop();
        if (m_curAcct >= options.accountno) {
            closeConnection();
            m_host.ClearMarks();
            // The caption saved at the start comes back, with goneNote appended.
            m_host.setCaption(m_savedCaption + goneNote());
            m_host.setMailBoxEnabled(true);
            m_host.setBusyPointer(false);
            runEnded();
            return;
        }
        ++m_curAcct;
        m_account = settings::loadadata(m_curAcct);
        bindAccount(m_curAcct);
        // The RetrieveJob built here is used only to ask whether the account has wanted rows;
        // accounts without any are skipped.
        if (RetrieveJob().wantedRows(m_table, m_curAcct, settings::AccountIdentity::of(m_account)).isEmpty())
            continue; // the account's Check flag is not consulted
        m_host.setCaption(QStringLiteral("ポムク LAN -メール取得中:") + m_account.Aname + QLatin1Char('-'));
        m_host.setRetrBtEnabled(false);
        m_host.setDelBtEnabled(false);
        m_host.setMailBoxEnabled(false);
        restartTimeup();
        startSession(SockMode::Retrieve);
        return;
    }
}

// The run owns the journal from here until deleNext finds the last account done.
void CheckEngine::startDeleteRun(std::unique_ptr<DeletionLog> log)
{
    subReset();
    m_runUnderway = true;
    m_runJournal = std::move(log);
    m_goneCount = 0;
    deleNext();
}

void CheckEngine::deleNext()
{
    for (;;) {
        timeuptimer.stop();
        if (m_curAcct >= options.accountno) {
            closeConnection();
            // The journal is released before the re-check starts.
            m_runJournal.reset();
            m_recheckAfterDelete = true;
            clearNewFlags();
            checkmail(0);
            return;
        }
        ++m_curAcct;
        m_account = settings::loadadata(m_curAcct);
        bindAccount(m_curAcct);
        if (DeleteJob().wantedRows(m_table, m_curAcct, settings::AccountIdentity::of(m_account)).isEmpty())
            continue;
        m_host.setCaption(QStringLiteral("ポムク LAN -メール削除中:") + m_account.Aname + QLatin1Char('-'));
        m_host.setDelBtEnabled(false);
        m_host.setRetrBtEnabled(false);
        m_host.setMailBoxEnabled(false);
        // The time-up restarts before startSession, so it also covers the connection.
        restartTimeup();
        startSession(SockMode::Delete);
        return;
    }
}

} // namespace pop3
