#pragma once
// The checker's POP3 engine: the check cycle over all accounts, the retrieve and delete runs,
// one non-blocking connection at a time and the timers that pace them. Everything runs on the
// UI thread, driven by socket notifications and timer ticks; the engine yields to the event
// loop where the design does, so ticks and notifications may run re-entrantly there.
//
// The flow of one reply: PopSocket::notified -> onSockNotify (Tag) -> receiveStep (one
// receive) -> ReplyReader frames the bytes into whole replies -> each reply, with the command
// it answers, to the conversation's reply() -> the next commands, or subListSet /
// subListSet2. The time-up runs from each command: a reply must be complete within
// "Timeupval" minutes, however its bytes trickle.

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "pop3/check_conversation.h"
#include "pop3/delete_conversation.h"
#include "pop3/deletion_log.h"
#include "pop3/engine_host.h"
#include "pop3/mail_table.h"
#include "pop3/mailbox_listing.h"
#include "pop3/pop_login.h"
#include "pop3/pop_socket.h"
#include "pop3/pop_state.h"
#include "pop3/reply_reader.h"
#include "pop3/retrieve_conversation.h"
#include "pop3/stat_reply.h"
#include "settings/account.h"

#include <QObject>
#include <QString>

#include <QQueue>

#include <memory>

namespace pop3 {

// The settings the engine applies; loadoption sets them (fromStore reads them directly).
struct EngineOptions {
    qint16 accountno = 0;     // number of accounts N
    qint16 Option3value = 1;  // 1: no error message boxes
    qint16 Option8value = 0;  // 1: record the conversation in sockLog
    qint16 Checktimerval = 0; // minutes between timed checks; 0: none
    qint16 Closetimerval = 0; // seconds until the shown list hides itself; 0: never
    qint16 Timeupval = 1;     // silent minutes after which a server is given up; 0: never

    static EngineOptions fromStore();
};

class CheckEngine : public QObject {
    Q_OBJECT
public:
    // socket: the connection to use (a TcpPopSocket when null).
    CheckEngine(MailTable &mailTable, EngineHost &host, platform::Dialogs &dialogs,
                std::unique_ptr<PopSocket> socket = nullptr, QObject *parent = nullptr);
    ~CheckEngine() override;

    EngineOptions options;

    // Check cycle.
    void checkmail(qint16 mode); // 1: by the user or by time; 0: the re-check after a deletion
    void subReset();
    void clearNewFlags();
    bool anyNewMail() const;
    void checkNext();
    void restartTimeup();

    // Retrieve and delete runs.
    void startRetrieve(); // the click of RetrBt
    void retrNext();
    // A delete run of the marked messages; with a log, each account's entries are written to it
    // before its first DELE and kept only for what the server confirmed.
    void startDeleteRun(std::unique_ptr<DeletionLog> log);
    void deleNext();

    // Socket layer.
    void logon(qint16 mode);
    // One command line (without CR LF) whose reply `sent` describes: logged, queued and sent.
    void subSend(const QString &line, SentCommand sent);
    // Queues without sending (a batch of pipelined commands); flushCommands sends them.
    void queueCommand(const QString &line, SentCommand sent);
    void flushCommands();
    void subDisConn();
    void ShowErrMsg(const QString &text);
    // A check of the account in hand failed: the windows say so whatever "Option3value" says.
    // Nothing for the retrieve and delete runs.
    void checkFailed(CheckFailure kind, const QString &detail);
    // A failure the user must hear of whatever "Option3value" says (the junk log unwritable).
    void tellUser(const QString &text);
    // The teardown after the reply to QUIT: box idle, socket closed, driver timer started.
    void teardown();
    // After the "+OK" to QUIT: the conversation's results stand once the server has closed the
    // connection without another byte. A reply too many (a server that does not dot-stuff let
    // a message's text pass for one) shows up here instead of being matched to a later command.
    void awaitClose();
    // The error end of the socket itself (a reset, a close, replies out of step): the
    // connection is closed without QUIT and the conversation's error end runs.
    void connectionLost(const QString &text);
    // The error end shared by the conversations: the text shown, QUIT, the driver timer.
    // False when the run moved on to another connection while the box was open.
    bool errorEnd(const QString &text, platform::Timer &driverTimer);
    // Counts the connections opened; a handler that yielded compares it to see whether the
    // run has moved on to another connection meanwhile.
    quint64 connectionId() const { return m_connection; }

    // The timers of the list window; tests fire their ticks.
    platform::Timer checktimer{60000};  // running from the start; a check every "Checktimerval" ticks
    platform::Timer logontimer{1000};   // the step to the next account of a check
    platform::Timer timeuptimer{60000}; // silent minutes of the current conversation
    platform::Timer closetimer{1000};   // started by Popup_Sound; hides the list
    platform::Timer retrtimer{1000};    // the step to the next account of a retrieve run
    platform::Timer deltimer{1000};     // the step to the next account of a delete run
    platform::Timer Timer1{300}; // the close settle timer; shutdown waits for its tick

    // State shared with the list window, the filter and the mascot.
    qint16 curAcct = 0;
    qint32 newMailCount = 0;
    qint32 prevMailCount = 0;
    bool recheckAfterDelete = false;
    qint32 junkCounter = 0; // removed junk messages, 0..99999 ("Pomkucnt")
    QString sockLog;
    QString savedCaption;
    qint16 timeupCount = 1;
    qint16 checkCount = 0;
    qint16 closeCount = 0;
    settings::Account account; // the account in hand, as loadadata gave it

    // The connection and its conversation.
    SockMode sockMode = SockMode::Check;
    SockTag sockTag = SockTag::SockIdle;
    PopState popState = PopState::Greeting;
    Capabilities capabilities; // of the current connection, from CAPA
    qint32 goneCount = 0;      // marked messages of this run no longer on the server

    MailTable &mailTable;
    EngineHost &host;
    PopSocket &socket() { return *m_socket; }
    CheckConversation &checkConversation() { return m_check; }
    DeletionLog *deletionLog() { return m_deletionLog.get(); }
    // Commands sent whose replies have not come yet.
    qsizetype repliesAwaited() const { return m_sent.size(); }

    int accountCount() const { return options.accountno; }
    QString accountName(int n) const; // "Aname" + n as stored

    // True while the current account's mailbox is what the list shows: the table still holds
    // the account, and STAT gives the count and size of its last changed check.
    bool mailboxAsListed(const StatReply &stat) const;
    // The caption's word on marked messages that were skipped because they had gone.
    QString goneNote() const;

private:
    friend class PopLogin;

    void onSockNotify(SockEvent event, int code);
    void receiveStep();
    void deliverReplies(quint64 connection);
    // The current conversation ends without its QUIT confirmed: it forgets what was pending.
    void abandonConversation();
    void endOfCheck();
    void closeConnection();
    void connectFailed(const QString &text);
    void stopDrivers();
    Conversation &conversationOf(SockMode mode);
    platform::Timer &driverTimerOf(SockMode mode);
    void checktimerTick();
    void timeuptimerTick();
    void closetimerTick();

    platform::Dialogs &m_dialogs;
    std::unique_ptr<PopSocket> m_socket;
    ReplyReader m_reader;
    QQueue<SentCommand> m_sent; // the commands whose replies are awaited, in order
    QByteArray m_outbox;        // command bytes the socket has not taken yet
    QByteArray m_receiveBuffer;
    bool m_live = false;        // a conversation runs and has not had its QUIT confirmed
    bool m_awaitingClose = false; // QUIT confirmed; the server's close is awaited
    std::unique_ptr<DeletionLog> m_deletionLog;
    quint64 m_connection = 0; // counts logons; a stale notification finds it changed
    PopLogin m_login;
    CheckConversation m_check;
    RetrieveConversation m_retrieve;
    DeleteConversation m_delete;
};

} // namespace pop3
