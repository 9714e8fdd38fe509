// The socket layer of the engine and its side of the session's port: logon, the commands and
// their bytes, the notification dispatch by the box's Tag, the receive step and the close.

#include "pop3/check_engine.h"

#include "auth/log_mask.h"
#include "platform/codepage.h"
#include "platform/events.h"
#include "pop3/resolve_host.h"
#include "pop3/sock_err_text.h"

namespace pop3 {
namespace {

// One receive per notification; a long response arrives as a series of them.
constexpr qint64 kReceiveSize = 65536;
const QString kZeroText = QStringLiteral("(0)");
const QString kPeerClosed = QStringLiteral("サーバが途中で接続を切ったぜ");
const QString kOutOfStep = QStringLiteral("サーバの返事がおかしいので話をやめたぜ");
const QString kTooLarge = QStringLiteral("サーバの返事が大きすぎるので話をやめたぜ");
const QString kNoProtocol = QStringLiteral("このｱｶｳﾝﾄの受信方式には対応してないぜ");

} // namespace

void CheckEngine::ShowErrMsg(const QString &text)
{
    if (options.Option3value != 0)
        return;
    tellUser(text);
}

void CheckEngine::tellUser(const QString &text)
{
    platform::MessageRequest request;
    request.text = text;
    request.title = QStringLiteral("ポムク LAN");
    request.icon = platform::MsgIcon::Critical;
    request.buttons = platform::MsgButtons::Ok;
    m_dialogs.message(request);
}

void CheckEngine::startSession(SockMode mode)
{
    if (m_account.Proto == settings::kProtoPop3)
        return logon(static_cast<qint16>(mode));
    startOtherRun(mode);
}

void CheckEngine::startOtherRun(SockMode mode)
{
    closeConnection();
    ++m_connection;
    m_sockMode = mode;
    m_sockTag = SockTag::SockIdle;
    m_bytesReceived = 0;
    if (m_otherRun)
        m_retiredRuns.push_back(std::move(m_otherRun));
    if (m_endsReporting == 0)
        m_retiredRuns.clear();
    m_otherRun = m_runFactory ? m_runFactory(mode, *this) : nullptr;
    if (m_otherRun) {
        m_bytesAtMark = 0;
        m_otherRun->start();
        return;
    }
    // No run serves this protocol: the account fails like one whose server refused us, and
    // its rows, if any, are not acted on.
    if (mode == SockMode::Check && m_table.hasAccount(m_curAcct)) {
        m_table.check(m_curAcct).stale = true;
        m_table.rowsChanged(m_curAcct);
    }
    SessionOutcome outcome;
    outcome.failure = CheckFailure::ServerRefused;
    outcome.error = kNoProtocol;
    sessionEnded(outcome);
}

void CheckEngine::logon(qint16 mode)
{
    // An abandoned connection is closed before the next one opens, so none of its late
    // replies can reach the new session.
    closeConnection();
    ++m_connection;
    m_sockMode = static_cast<SockMode>(mode);
    m_sockTag = SockTag::SockIdle;
    m_reader.reset();
    m_sent.clear();
    m_outbox.clear();
    m_outboxCommands = 0;
    m_bytesReceived = 0;
    m_bytesAtMark = 0;
    m_session.begin(jobOf(m_sockMode));

    // Without a connection to wait for, the box is all; the time-up moves on, as the design has it.
    if (m_account.Hname.trimmed().isEmpty()) {
        ShowErrMsg(QStringLiteral("相手先が指定されていません"));
        return;
    }
    if (m_socket->create() != 0) {
        ShowErrMsg(QStringLiteral("ｿｹｯﾄ生成ができませんでした"));
        return;
    }
    m_sent.enqueue(SentCommand{Cmd::Greeting});
    m_reader.expect(ReplyReader::Shape::Line);
    const ResolvedHost resolved = ResolveHost(m_account.Hname);
    if (resolved.code != 0) {
        lost(SockErrText(resolved.code));
        return;
    }
    const int code = m_socket->connectTo(resolved.address, static_cast<quint16>(m_account.Portno));
    if (code != 0 && code != WSAEWOULDBLOCK) {
        lost(SockErrText(code));
        return;
    }
    m_sockTag = SockTag::SockConnecting;
    platform::yieldOnce();
}

void CheckEngine::send(const QByteArray &line, SentCommand sent)
{
    if (options.Option8value != 0) {
        // Any line naming PASS is masked, as the design has it (a user name may hold it too);
        // so are APOP's digest, AUTH's initial response and every answer inside the exchange.
        if (sent.cmd == Cmd::Pass || line.contains("PASS"))
            m_sockLog += QStringLiteral("PASS ******************************\r\n");
        else
            m_sockLog += auth::commandForLog(QString::fromLatin1(line), sent.cmd == Cmd::AuthAnswer)
                + QStringLiteral("\r\n\r\n");
    }
    if (!m_socket->isOpen())
        return;
    m_outbox += line;
    m_outbox += "\r\n";
    ++m_outboxCommands;
    m_sent.enqueue(sent);
    m_reader.expect(replyShape(sent.cmd));
}

bool CheckEngine::flush()
{
    if (m_outbox.isEmpty() || !m_socket->isOpen())
        return m_outbox.isEmpty();
    // Each command gives its reply the full time-up.
    restartTimeup();
    int code = 0;
    const qint64 taken = m_socket->send(m_outbox, &code);
    if (taken < 0 && code != WSAEWOULDBLOCK) {
        // A send that fails has lost the connection: its error end, at once.
        const QString text = SockErrText(code);
        lost(text == kZeroText ? kPeerClosed : text);
        return false;
    }
    if (taken > 0) {
        m_outboxCommands -= QByteArrayView(m_outbox).first(taken).count('\n');
        m_outbox.remove(0, taken);
    }
    if (m_sockTag == SockTag::SockConnecting || m_sockTag == SockTag::SockSecuring)
        return m_outbox.isEmpty();
    if (!m_outbox.isEmpty() && m_sent.size() == m_outboxCommands) {
        // Nothing is on its way back: wait until the socket takes more.
        m_socket->select(SockEvent::Write);
        m_sockTag = SockTag::SockSending;
        return false;
    }
    // Replies are on their way: keep reading, so neither side waits on a full buffer; the
    // rest of the commands goes after the next receive.
    if (m_sockTag != SockTag::SockReceiving) {
        m_socket->select(SockEvent::Read);
        m_sockTag = SockTag::SockReceiving;
    }
    return m_outbox.isEmpty();
}

void CheckEngine::subSend(const QByteArray &line, SentCommand sent)
{
    send(line, sent);
    flush();
}

void CheckEngine::startTls()
{
    m_sockTag = SockTag::SockSecuring;
    // A pin edited by hand in the store may differ in case or keep a space.
    m_socket->startTls({m_account.Hname.trimmed(), m_account.TlsPin.trimmed().toLower()});
}

void CheckEngine::fetchSecret(SecretKind kind)
{
    // A keyring prompt or a token command takes its own time, within its own limit: the
    // server's silence meanwhile is no time-up.
    timeuptimer.stop();
    const quint64 connection = m_connection;
    const auto arrived = [this, connection](const SecretAnswer &answer) {
        if (connection != m_connection || !m_session.running())
            return;
        restartTimeup();
        SessionEvent ready(SessionEvent::Kind::SecretReady);
        ready.secret = &answer;
        m_session.handle(ready);
    };
    m_secrets.fetch(kind, settings::AccountIdentity::of(m_account), m_account.Tokencmd, arrived);
}

void CheckEngine::close()
{
    m_socket->close();
    m_outbox.clear();
    m_outboxCommands = 0;
}

void CheckEngine::subDisConn()
{
    if (m_otherRun && m_otherRun->running()) {
        m_quietEnd = true;
        m_otherRun->cutShort();
        m_quietEnd = false;
        return;
    }
    if (!m_session.running())
        return;
    m_quietEnd = true;
    m_session.handle(SessionEvent(SessionEvent::Kind::CutShort));
    m_quietEnd = false;
    // The QUIT goes out before whatever the caller does next (often the next connection).
    platform::yieldOnce();
}

void CheckEngine::lost(const QString &text)
{
    close();
    m_sockTag = SockTag::SockIdle;
    SessionEvent event(SessionEvent::Kind::Lost);
    event.text = text;
    m_session.handle(event);
}

void CheckEngine::closeConnection()
{
    if (m_session.running()) {
        // Cut short without a word: whatever waited for its QUIT is let go.
        const bool quiet = m_quietEnd;
        m_quietEnd = true;
        m_session.handle(SessionEvent(SessionEvent::Kind::CutShort));
        m_quietEnd = quiet;
    }
    m_secrets.cancel();
    if (m_otherRun && m_otherRun->running()) {
        const bool quiet = m_quietEnd;
        m_quietEnd = true;
        m_otherRun->cutShort();
        m_quietEnd = quiet;
    }
    m_socket->close();
    m_sent.clear();
    m_outbox.clear();
    m_outboxCommands = 0;
    m_reader.reset();
    m_sockTag = SockTag::SockIdle;
}

void CheckEngine::onSockNotify(SockEvent event, int code)
{
    switch (m_sockTag) {
    case SockTag::SockIdle:
        return;
    case SockTag::SockConnecting:
        // The connect's result: a refused or unreachable peer ends the session now.
        if (event == SockEvent::Connect && code != 0) {
            lost(SockErrText(code));
            return;
        }
        m_socket->select(SockEvent::Read);
        m_sockTag = SockTag::SockReceiving;
        m_session.handle(SessionEvent(SessionEvent::Kind::Connected));
        return;
    case SockTag::SockSecuring: {
        if (event != SockEvent::Secured)
            return;
        SessionEvent secured(SessionEvent::Kind::Secured);
        secured.code = code;
        if (code != 0) {
            secured.text = m_socket->tlsFailure();
            m_sockTag = SockTag::SockIdle;
        } else {
            if (options.Option8value != 0)
                m_sockLog += QStringLiteral("TLS: ") + m_socket->tlsSession() + QStringLiteral("\r\n");
            // Nothing received in plain text belongs to the secured conversation.
            m_reader.reset();
            m_sent.clear();
            if (m_session.state() == SessionState::Greeting) {
                m_sent.enqueue(SentCommand{Cmd::Greeting});
                m_reader.expect(ReplyReader::Shape::Line);
            }
            m_socket->select(SockEvent::Read);
            m_sockTag = SockTag::SockReceiving;
        }
        m_session.handle(secured);
        return;
    }
    case SockTag::SockSending:
        m_socket->select(SockEvent::Read);
        m_sockTag = SockTag::SockReceiving;
        flush();
        return;
    case SockTag::SockReceiving:
        // A send-ready notification that comes late still has to turn to reading, or the reply
        // would never be noticed.
        if (event != SockEvent::Read) {
            m_socket->select(SockEvent::Read);
            return;
        }
        receiveStep();
        return;
    }
}

void CheckEngine::receiveStep()
{
    const quint64 connection = m_connection;
    if (!m_socket->isOpen())
        return;
    if (m_receiveBuffer.size() != kReceiveSize)
        m_receiveBuffer.resize(kReceiveSize);
    int code = 0;
    const qint64 n = m_socket->receive(m_receiveBuffer.data(), kReceiveSize, &code);
    if (n > 0) {
        m_bytesReceived += n;
        m_reader.feed(QByteArrayView(m_receiveBuffer.constData(), n));
        deliverReplies(connection);
        if (connection == m_connection && !m_outbox.isEmpty())
            flush();
    } else if (n == 0) {
        // The server has closed: after QUIT's "+OK" the session commits, else it is lost.
        m_socket->close();
        m_sockTag = SockTag::SockIdle;
        m_session.handle(SessionEvent(SessionEvent::Kind::ServerClosed));
    } else if (code != 0 && code != WSAEWOULDBLOCK) {
        lost(SockErrText(code));
    }
}

void CheckEngine::deliverReplies(quint64 connection)
{
    while (connection == m_connection && m_session.running() && m_reader.hasReply()) {
        Reply reply = m_reader.takeReply();
        const SentCommand sent = m_sent.dequeue();
        // The next reply has the full time-up again.
        restartTimeup();
        SessionEvent event(SessionEvent::Kind::Replied);
        event.sent = &sent;
        event.reply = &reply;
        m_session.handle(event);
    }
    if (connection != m_connection || !m_session.running())
        return;
    if (m_session.awaitingClose() && m_reader.pendingBytes() > 0) {
        lost(kOutOfStep); // more than was asked for: the replies were out of step
        return;
    }
    switch (m_reader.fault()) {
    case ReplyReader::Fault::None:
        return;
    case ReplyReader::Fault::TooLarge:
        lost(kTooLarge);
        return;
    case ReplyReader::Fault::NotAStatus:
    case ReplyReader::Fault::Unasked:
        lost(kOutOfStep);
        return;
    }
}

} // namespace pop3
