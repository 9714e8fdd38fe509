// The socket layer of the engine: logon, the commands and their replies, subDisConn, the
// notification dispatch with the box's Tag, the receive step, the teardown and the error boxes.

#include "pop3/check_engine.h"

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

} // namespace

void CheckEngine::ShowErrMsg(const QString &text)
{
    if (options.Option3value != 0)
        return;
    tellUser(text);
}

void CheckEngine::checkFailed(CheckFailure kind, const QString &detail)
{
    if (sockMode == SockMode::Check)
        host.checkFailed(curAcct, kind, detail);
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

void CheckEngine::logon(qint16 mode)
{
    // An abandoned connection is closed before the next one opens, so none of its late
    // replies can reach the new conversation.
    closeConnection();
    ++m_connection;
    const quint64 connection = m_connection;
    sockMode = static_cast<SockMode>(mode);
    sockTag = SockTag::SockIdle;
    popState = PopState::Greeting;
    capabilities = Capabilities();
    m_reader.reset();
    m_sent.clear();
    m_outbox.clear();
    conversationOf(sockMode).begin();
    m_login.begin(account.Tls);

    QString error;
    if (account.Hname.trimmed().isEmpty()) {
        error = QStringLiteral("相手先が指定されていません");
    } else if (m_socket->create() != 0) {
        error = QStringLiteral("ｿｹｯﾄ生成ができませんでした");
    } else {
        m_live = true;
        m_sent.enqueue(SentCommand{Cmd::Greeting});
        m_reader.expect(ReplyReader::Shape::Line);
        const ResolvedHost resolved = ResolveHost(account.Hname);
        if (resolved.code != 0) {
            connectFailed(SockErrText(resolved.code));
            return;
        }
        const int code = m_socket->connectTo(resolved.address, static_cast<quint16>(account.Portno));
        if (code != 0 && code != WSAEWOULDBLOCK) {
            connectFailed(SockErrText(code));
            return;
        }
        sockTag = SockTag::SockConnecting;
        platform::yieldOnce();
        return;
    }
    checkFailed(CheckFailure::NoConnection, error);
    ShowErrMsg(error);
    if (connection != m_connection)
        return;
    closeConnection();
    sockTag = SockTag::SockIdle;
    popState = PopState::Greeting;
}

void CheckEngine::connectFailed(const QString &text)
{
    closeConnection();
    sockTag = SockTag::SockIdle;
    checkFailed(CheckFailure::NoConnection, text);
    conversationOf(sockMode).errorEnd(text);
}

void CheckEngine::queueCommand(const QString &line, SentCommand sent)
{
    if (options.Option8value != 0) {
        if (line.contains(QLatin1String("PASS")))
            sockLog += QStringLiteral("PASS ******************************\r\n");
        else
            sockLog += line + QStringLiteral("\r\n\r\n");
    }
    if (!m_socket->isOpen())
        return;
    m_outbox += platform::toAnsi(line);
    m_outbox += "\r\n";
    m_sent.enqueue(sent);
    m_reader.expect(replyShape(sent.cmd));
}

void CheckEngine::flushCommands()
{
    if (m_outbox.isEmpty() || !m_socket->isOpen())
        return;
    // Each command gives its reply the full time-up.
    restartTimeup();
    int code = 0;
    const qint64 sent = m_socket->send(m_outbox, &code);
    if (sent >= 0 || code == WSAEWOULDBLOCK) {
        m_outbox.remove(0, qMax<qint64>(sent, 0));
        if (!m_outbox.isEmpty()) {
            // The socket buffer is full: the rest goes when it can take more.
            m_socket->select(SockEvent::Write);
            sockTag = SockTag::SockSending;
        } else if (sockTag != SockTag::SockReceiving && sockTag != SockTag::SockConnecting) {
            m_socket->select(SockEvent::Read);
            sockTag = SockTag::SockReceiving;
        }
        return;
    }
    // A send that fails has lost the connection: its error end, at once.
    const QString text = SockErrText(code);
    connectionLost(text == kZeroText ? kPeerClosed : text);
}

void CheckEngine::subSend(const QString &line, SentCommand sent)
{
    queueCommand(line, sent);
    flushCommands();
}

void CheckEngine::subDisConn()
{
    popState = PopState::QuitSent;
    if (m_live && !conversationOf(sockMode).quitWhenCutShort()) {
        closeConnection();
        return;
    }
    subSend(QStringLiteral("QUIT"), SentCommand{Cmd::Quit});
    // The QUIT goes out before whatever the caller does next (often the next connection).
    platform::yieldOnce();
}

void CheckEngine::teardown()
{
    m_live = false;
    sockTag = SockTag::SockIdle;
    closeConnection();
    driverTimerOf(sockMode).start();
}

void CheckEngine::awaitClose()
{
    if (m_reader.pendingBytes() > 0) {
        connectionLost(QString()); // more than was asked for: the replies were out of step
        return;
    }
    m_awaitingClose = true;
}

bool CheckEngine::errorEnd(const QString &text, platform::Timer &driverTimer)
{
    // Nothing of this conversation goes on while an error box is open.
    const quint64 connection = m_connection;
    sockTag = SockTag::SockIdle;
    popState = PopState::QuitSent;
    ShowErrMsg(text);
    if (connection != m_connection)
        return false; // the run moved on while the box was open
    subDisConn();
    driverTimer.start();
    return true;
}

void CheckEngine::connectionLost(const QString &text)
{
    closeConnection();
    sockTag = SockTag::SockIdle;
    if (popState == PopState::QuitSent) {
        // Already on its way out (an error end or the time-up sent QUIT): nothing to report.
        driverTimerOf(sockMode).start();
        return;
    }
    // Replies that make no sense are the server's doing; the rest is the connection's.
    const bool garbled = text == kOutOfStep || text == kTooLarge || text.isEmpty();
    checkFailed(garbled ? CheckFailure::ServerRefused : CheckFailure::NoConnection, text);
    conversationOf(sockMode).errorEnd(text);
}

void CheckEngine::abandonConversation()
{
    if (!m_live)
        return;
    m_live = false;
    conversationOf(sockMode).abandoned();
}

void CheckEngine::closeConnection()
{
    m_awaitingClose = false;
    abandonConversation();
    m_socket->close();
    m_sent.clear();
    m_outbox.clear();
    m_reader.reset();
}

void CheckEngine::onSockNotify(SockEvent event, int code)
{
    switch (sockTag) {
    case SockTag::SockIdle:
        return;
    case SockTag::SockConnecting:
        // The connect's result: a refused or unreachable peer ends the conversation now.
        if (event == SockEvent::Connect && code != 0) {
            connectFailed(SockErrText(code));
            return;
        }
        m_login.connected();
        flushCommands();
        return;
    case SockTag::SockSecuring:
        if (event == SockEvent::Secured)
            m_login.secured(code, conversationOf(sockMode));
        return;
    case SockTag::SockSending:
        m_socket->select(SockEvent::Read);
        sockTag = SockTag::SockReceiving;
        flushCommands();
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
        m_reader.feed(QByteArrayView(m_receiveBuffer.constData(), n));
        deliverReplies(connection);
    } else if (n == 0 && m_awaitingClose) {
        m_awaitingClose = false;
        m_live = false;
        conversationOf(sockMode).closedCleanly();
        teardown();
    } else if (n == 0) {
        // The server has closed: no reply can complete any more.
        connectionLost(kPeerClosed);
    } else if (code != 0 && code != WSAEWOULDBLOCK) {
        connectionLost(SockErrText(code));
    }
}

void CheckEngine::deliverReplies(quint64 connection)
{
    while (connection == m_connection && m_live && m_reader.hasReply()) {
        Reply reply = m_reader.takeReply();
        const SentCommand sent = m_sent.dequeue();
        // The next reply has the full time-up again.
        restartTimeup();
        Conversation &conversation = conversationOf(sockMode);
        if (!m_login.reply(sent, reply, conversation))
            conversation.reply(sent, reply);
    }
    if (connection != m_connection || !m_live)
        return;
    switch (m_reader.fault()) {
    case ReplyReader::Fault::None:
        return;
    case ReplyReader::Fault::TooLarge:
        connectionLost(kTooLarge);
        return;
    case ReplyReader::Fault::NotAStatus:
    case ReplyReader::Fault::Unasked:
        connectionLost(kOutOfStep);
        return;
    }
}

} // namespace pop3
