#pragma once
// The checker's engine: the check cycle over all accounts, the retrieve and delete runs,
// one non-blocking connection at a time and the timers that pace them. Everything runs on the
// UI thread, driven by socket notifications and timer ticks.
//
// A POP3 account's session runs on the engine's own socket; the flow from a socket
// notification to a list row:
//   PopSocket::notified -> onSockNotify (by the box's Tag) -> receiveStep (one receive)
//   -> ReplyReader frames whole replies -> deliverReplies matches each to its command
//   -> MailboxSession::handle, the one transition function of the connection's session
//   (mailbox_session.h) -> the session's job (check_job.h, retrieve_job.h, delete_job.h)
//   builds rows -> after QUIT "+OK" and the server's close the job commits them to the
//   MailTable -> the table tells its observer (the list model) which account's rows changed.
// An IMAP account's session is an AccountRun (account_run.h) the run factory makes in place
// of logon: it has its own connection, works on the same port (the table, the journals, the
// account as loaded) and ends through the same sessionEnded, so the drivers, captions, counters,
// failure notices and the list's end of a check are one path for both protocols.
// The engine is the session's port (session_port.h): it sends, closes, holds the account as
// loaded at connect, and hears how the session ended (sessionEnded).

#include "platform/dialogs.h"
#include "platform/timer.h"
#include "pop3/account_run.h"
#include "pop3/deletion_log.h"
#include "pop3/engine_host.h"
#include "pop3/mail_table.h"
#include "pop3/mailbox_session.h"
#include "pop3/pop_socket.h"
#include "pop3/reply_reader.h"
#include "pop3/session_port.h"
#include "pop3/sock_tag.h"
#include "settings/account.h"

#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pop3 {

// The settings the engine applies; loadoption sets them (fromStore reads them directly).
struct EngineOptions {
    qint16 accountno = 0;     // number of accounts N
    qint16 Option3value = 1;  // 1: no error message boxes
    qint16 Option8value = 0;  // 1: record the conversation in sockLog
    qint16 Checktimerval = 0; // minutes between timed checks; 0: none
    qint16 Closetimerval = 0; // seconds until the shown list hides itself; 0: never
    qint16 Timeupval = 1;     // minutes without progress after which a server is given up; 0: never

    static EngineOptions fromStore();
};

class CheckEngine : public QObject, private SessionPort {
    Q_OBJECT
public:
    // A reply that brings less than this in a minute makes no progress (a trickle).
    static constexpr qint64 kProgressFloor = 1024;
    static constexpr qint32 kJunkCounterMax = 99999;

    // socket: the connection to use (a TcpPopSocket when null).
    CheckEngine(MailTable &mailTable, EngineHost &host, platform::Dialogs &dialogs,
                std::unique_ptr<PopSocket> socket = nullptr, QObject *parent = nullptr);
    ~CheckEngine() override;

    EngineOptions options;
    // Makes the journal a check settles earlier runs' pending deletions with (null: none).
    void setJournalFactory(std::function<std::unique_ptr<DeletionLog>()> factory) { m_journalFactory = std::move(factory); }
    // Makes the sessions of accounts that are not POP3 (null: such accounts fail their check).
    void setAccountRunFactory(AccountRunFactory factory) { m_runFactory = std::move(factory); }

    // Check cycle.
    void checkmail(qint16 mode); // 1: by the user or by time; 0: the re-check after a deletion
    void subReset();
    void clearNewFlags();
    bool anyNewMail() const;
    void checkNext();
    // A check of these accounts only (numbers from 1), as a timed check is: at once, or once
    // the check or run under way has ended and timed checks run again (runPushedChecks).
    // New mail pushed by a server comes this way.
    void checkAccounts(const QSet<int> &accounts);
    // The pushed checks held back, started now unless something still holds them.
    void runPushedChecks();

    // Retrieve and delete runs.
    void startRetrieve(); // the click of RetrBt
    void retrNext();
    // A delete run of the marked messages; with a journal, each account's entries are recorded
    // before its first DELE and confirmed only for what the server deleted.
    void startDeleteRun(std::unique_ptr<DeletionLog> log);
    void deleNext();

    // Socket layer.
    void logon(qint16 mode);
    // One command line (without CR LF): logged, queued and sent.
    void subSend(const QByteArray &line, SentCommand sent);
    // Ends the current session now (QUIT unless a delete is under way), without a word.
    void subDisConn();
    void ShowErrMsg(const QString &text);
    // A failure the user must hear of whatever "Option3value" says (the junk log unwritable).
    void tellUser(const QString &text);

    // Waking and the network (engine_wake.cpp).
    // A check of every account as soon as nothing stands in its way: at once when idle, else
    // right after the run under way (never two connections at once), once timed checks are
    // allowed again (an open menu or list pauses them) or once the network is back.
    void wakeCheck();
    // Starts the check that waits, if nothing stands in its way any more.
    void wakeCheckIfDue();
    // While offline a check connects to nothing and says nothing: it waits for the network,
    // and the accounts a running cycle has not reached keep the rows they had.
    void setOffline(bool offline);
    bool isOffline() const { return m_offline; }
    // A check waits for its turn (woken, or due while offline).
    bool checkWaiting() const { return m_checkWaiting; }
    // A check, retrieve or delete run goes on (from its start to its end).
    bool runUnderway() const { return m_runUnderway; }

    // The counters the windows read.
    qint32 newMailCount() const { return m_newMailCount; }
    qint32 prevMailCount() const { return m_prevMailCount; }
    void clearMailCounts() { m_newMailCount = m_prevMailCount = 0; }
    bool recheckAfterDelete() const { return m_recheckAfterDelete; }
    // Removed junk ("Pomkucnt", 0..99999), written to the store whenever it changes.
    qint32 junkCounter() const { return m_junkCounter; }
    void setJunkCounter(qint32 value);
    const QString &sockLog() const { return m_sockLog; }
    int currentAccount() const { return m_curAcct; }
    SessionState sessionState() const { return m_session.state(); }
    SockTag sockTag() const { return m_sockTag; }
    // Minutes in a row that brought less than kProgressFloor.
    qint16 starvedMinutes() const { return m_starvedMinutes; }
    PopSocket &socket() { return *m_socket; }
    // Where the logins' keyring passwords and tokens come from (tests shorten its limits).
    SecretFetch &secrets() { return m_secrets; }
    // The caption's word on marked messages that were skipped because they had gone.
    QString goneNote() const;

    // The timers of the list window; tests fire their ticks.
    platform::Timer checktimer{60000};  // running from the start; a check every "Checktimerval" ticks
    static constexpr int kStepMs = 1000;
    platform::Timer logontimer{kStepMs}; // the step to the next account of a check
    platform::Timer timeuptimer{60000}; // a minute of the current session's progress
    platform::Timer closetimer{1000};   // started by Popup_Sound; hides the list
    platform::Timer retrtimer{1000};    // the step to the next account of a retrieve run
    platform::Timer deltimer{1000};     // the step to the next account of a delete run
    platform::Timer Timer1{300}; // the close settle timer; shutdown waits for its tick

private:
    // SessionPort
    const settings::Account &account() const override { return m_account; }
    int accountNumber() const override { return m_curAcct; }
    MailTable &table() override { return m_table; }
    bool recheck() const override { return m_recheckAfterDelete; }
    void send(const QByteArray &line, SentCommand sent) override;
    bool flush() override;
    void startTls() override;
    void fetchSecret(SecretKind kind) override;
    void close() override;
    bool logging() const override { return options.Option8value != 0; }
    void log(const QString &text) override { m_sockLog += text; }
    DeletionLog *runJournal() override { return m_runJournal.get(); }
    DeletionLog *settlingJournal() override { return m_settlingJournal.get(); }
    void sessionEnded(const SessionOutcome &outcome) override;
    void applyOutcome(const SessionOutcome &outcome);

    void onSockNotify(SockEvent event, int code);
    void receiveStep();
    void deliverReplies(quint64 connection);
    void lost(const QString &text);
    void endOfCheck();
    void closeConnection();
    void stopDrivers();
    void restartTimeup();
    void addJunk(int count);
    // Binds the rows of account `a` to the server m_account (as just loaded) names.
    void bindAccount(int a);
    // The session of `mode` for m_account: the POP3 logon, or the run of its protocol.
    void startSession(SockMode mode);
    void startOtherRun(SockMode mode);
    void startCycle(qint16 mode, const QSet<int> &only);
    // Whether a check of pushed accounts only has none of them left to check.
    bool pushedAccountsDone() const;
    qint64 bytesSoFar() const;
    std::unique_ptr<SessionJob> jobOf(SockMode mode) const;
    platform::Timer &driverTimerOf(SockMode mode);
    void checktimerTick();
    void timeuptimerTick();
    void closetimerTick();
    // A run has ended; arrivalStarted: a check whose new mail the mascot has begun to tell.
    void runEnded(bool arrivalStarted = false);
    void startWaitingCheck(bool arrivalUnderway);
    // The account the cycle reached is left as it was, for want of a network.
    void skipOffline(int a);

    MailTable &m_table;
    EngineHost &m_host;
    platform::Dialogs &m_dialogs;
    std::unique_ptr<PopSocket> m_socket;
    SecretFetch m_secrets;
    MailboxSession m_session{*this};
    ReplyReader m_reader;
    QQueue<SentCommand> m_sent; // the commands whose replies are awaited, in order
    QByteArray m_outbox;        // command bytes the socket has not taken yet
    qsizetype m_outboxCommands = 0; // commands with bytes still in m_outbox
    QByteArray m_receiveBuffer;
    quint64 m_connection = 0;   // counts logons; a stale notification finds it changed
    bool m_quietEnd = false;    // the session is ended by the engine itself (subDisConn)
    SockMode m_sockMode = SockMode::Check;
    SockTag m_sockTag = SockTag::SockIdle;
    settings::Account m_account; // the account in hand, as loaded for its connection
    std::unique_ptr<DeletionLog> m_runJournal;
    std::unique_ptr<DeletionLog> m_settlingJournal;
    std::function<std::unique_ptr<DeletionLog>()> m_journalFactory;
    AccountRunFactory m_runFactory;
    // The current account's run when it is not POP3; kept until the next one replaces it, as
    // its end is reported from inside its own calls. A run replaced while some run's end is
    // still being reported (an error box's own event loop, a timed check inside it) waits in
    // m_retiredRuns until no report is under way.
    std::unique_ptr<AccountRun> m_otherRun;
    std::vector<std::unique_ptr<AccountRun>> m_retiredRuns;
    int m_endsReporting = 0; // sessionEnded calls on the stack
    QSet<int> m_onlyAccounts; // the accounts the check under way covers (empty: all)
    QSet<int> m_pushed;       // accounts to check once the run under way has ended

    // The check cycle.
    int m_curAcct = 0;
    qint32 m_newMailCount = 0;
    qint32 m_prevMailCount = 0;
    bool m_recheckAfterDelete = false;
    qint32 m_junkCounter = 0;
    qint32 m_goneCount = 0;
    QString m_notes;        // words for the caption at the end of the run
    QString m_sockLog;
    QString m_savedCaption;
    qint16 m_checkCount = 0;
    qint16 m_closeCount = 0;
    // Progress of the current session: bytes received, at the last minute's mark, and the
    // minutes in a row that brought less than kProgressFloor.
    qint64 m_bytesReceived = 0;
    qint64 m_bytesAtMark = 0;
    qint16 m_starvedMinutes = 0;

    // Waking and the network.
    bool m_offline = false;
    bool m_runUnderway = false;
    bool m_checkWaiting = false;
    // The check about to start follows a run whose new mail is still being told.
    bool m_keepArrival = false;
};

} // namespace pop3
