#pragma once
// The checker's POP3 engine: the check cycle over all accounts, the retrieve and delete runs,
// one non-blocking connection at a time and the timers that pace them. Everything runs on the
// UI thread, driven by socket notifications and timer ticks; the engine yields to the event
// loop where the design does, so ticks and notifications may run re-entrantly there.
//
// The flow of one reply: PopSocket::notified -> onSockNotify (restartTimeup, Tag) ->
// receiveStep (one receive of at most 4096 bytes) -> PopLogin::reply() while logging in (up to
// PASS, with STLS and the TLS handshake where the account asks for them), then the
// conversation's reply() -> subSend of the next command, or subListSet / subListSet2 into
// mailTable.

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/timer.h"
#include "pop3/check_conversation.h"
#include "pop3/delete_conversation.h"
#include "pop3/engine_host.h"
#include "pop3/mail_table.h"
#include "pop3/pop_login.h"
#include "pop3/pop_socket.h"
#include "pop3/pop_state.h"
#include "pop3/retrieve_conversation.h"
#include "pop3/stat_reply.h"
#include "settings/account.h"

#include <QObject>
#include <QString>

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
    void deleNext();

    // Socket layer.
    void logon(qint16 mode);
    void subSend(const QString &rstrCommand);
    void subDisConn();
    void ShowErrMsg(const QString &text);
    // The teardown after the reply to QUIT: box idle, socket closed, driver timer started.
    void teardown();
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
    qint16 newMailCount = 0;
    qint16 prevMailCount = 0;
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
    QString pendingCmd; // "TOP", "RETR" or empty
    QString rcvBuf;
    QByteArray rcvBytes; // the same reply as the server sent it, for TOP and RETR
    qint16 curMno = 0;

    MailTable &mailTable;
    EngineHost &host;
    PopSocket &socket() { return *m_socket; }
    CheckConversation &checkConversation() { return m_check; }

    int accountCount() const { return options.accountno; }
    QString accountName(int n) const; // "Aname" + n as stored

    // True while the current account's mailbox is what the list shows: the table still holds
    // the account, and STAT gives the count and size of its last changed check.
    bool mailboxAsListed(const StatReply &stat) const;

    // Empties rcvBuf before a multi-line command (and restarts its terminator scan).
    void clearRcvBuf();
    // True once rcvBuf holds the whole multi-line response; looks only at the new tail.
    bool rcvBufComplete(bool acceptLfDotCr);

private:
    friend class PopLogin;

    void onSockNotify(SockEvent event, int code);
    void receiveStep();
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
    platform::AnsiStreamDecoder m_decoder;
    quint64 m_connection = 0; // counts logons; a stale notification finds it changed
    qsizetype m_rcvScanned = 0;
    PopLogin m_login;
    CheckConversation m_check;
    RetrieveConversation m_retrieve;
    DeleteConversation m_delete;
};

} // namespace pop3
