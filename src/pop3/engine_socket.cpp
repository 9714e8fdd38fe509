// The socket layer of the engine: logon, subSend, subDisConn, the notification dispatch with
// the box's Tag, the receive step, the teardown and the error boxes.

#include "pop3/check_engine.h"

#include "platform/events.h"
#include "pop3/resolve_host.h"
#include "pop3/sock_err_text.h"

namespace pop3 {
namespace {

constexpr qint64 kReceiveSize = 4096;
const QString kZeroText = QStringLiteral("(0)");

} // namespace

void CheckEngine::ShowErrMsg(const QString &text)
{
    if (options.Option3value != 0)
        return;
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
    clearRcvBuf();
    m_decoder.reset();
    m_login.begin(account.Tls);

    QString error;
    if (account.Hname.trimmed().isEmpty()) {
        error = QStringLiteral("相手先が指定されていません");
    } else if (m_socket->create() != 0) {
        error = QStringLiteral("ｿｹｯﾄ生成ができませんでした");
    } else {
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
        if (connection == m_connection)
            platform::yieldOnce();
        return;
    }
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
    conversationOf(sockMode).errorEnd(text);
}

void CheckEngine::subSend(const QString &rstrCommand)
{
    if (options.Option8value != 0) {
        if (rstrCommand.contains(QLatin1String("PASS")))
            sockLog += QStringLiteral("PASS ******************************\r\n");
        else
            sockLog += rstrCommand + QStringLiteral("\r\n");
    }
    if (!m_socket->isOpen())
        return;
    const quint64 connection = m_connection;
    m_socket->select(SockEvent::Write);
    sockTag = SockTag::SockSending;
    int code = 0;
    const qint64 sent = m_socket->send(platform::toAnsi(rstrCommand), &code);
    platform::yieldOnce();
    if (sent >= 0 || connection != m_connection)
        return;
    closeConnection();
    const QString text = SockErrText(code);
    if (text.isEmpty() || text == kZeroText)
        return;
    ShowErrMsg(text);
    if (connection == m_connection)
        sockTag = SockTag::SockIdle;
}

void CheckEngine::subDisConn()
{
    pendingCmd.clear();
    popState = PopState::QuitSent;
    subSend(QStringLiteral("QUIT\r\n"));
    platform::yieldOnce();
}

void CheckEngine::teardown()
{
    sockTag = SockTag::SockIdle;
    closeConnection();
    driverTimerOf(sockMode).start();
}

bool CheckEngine::errorEnd(const QString &text, platform::Timer &driverTimer)
{
    // Nothing of this conversation goes on while an error box is open.
    const quint64 connection = m_connection;
    sockTag = SockTag::SockIdle;
    pendingCmd.clear();
    popState = PopState::QuitSent;
    ShowErrMsg(text);
    if (connection != m_connection)
        return false; // the run moved on while the box was open
    subDisConn();
    driverTimer.start();
    return true;
}

void CheckEngine::closeConnection()
{
    m_socket->close();
}

void CheckEngine::onSockNotify(SockEvent event, int code)
{
    restartTimeup();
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
        return;
    case SockTag::SockSecuring:
        if (event == SockEvent::Secured)
            m_login.secured(code, conversationOf(sockMode));
        return;
    case SockTag::SockSending:
        m_socket->select(SockEvent::Read);
        sockTag = SockTag::SockReceiving;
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
    platform::yieldOnce();
    if (connection != m_connection || !m_socket->isOpen() || sockTag != SockTag::SockReceiving)
        return;
    char buffer[kReceiveSize];
    int code = 0;
    const qint64 n = m_socket->receive(buffer, kReceiveSize, &code);
    QString chunk;
    if (n > 0) {
        // A double-byte character split between two receives is held until the next one.
        const QByteArray bytes(buffer, n);
        chunk = m_decoder.decode(bytes);
        rcvBuf += chunk;
        // Headers and bodies are read in their own charsets, so their bytes are kept.
        rcvBytes += bytes;
    } else if (n < 0 && code != 0 && code != WSAEWOULDBLOCK) {
        closeConnection();
        sockTag = SockTag::SockIdle;
        conversationOf(sockMode).errorEnd(SockErrText(code));
        return;
    }
    Conversation &conversation = conversationOf(sockMode);
    if (!m_login.reply(chunk, conversation))
        conversation.reply(chunk);
}

} // namespace pop3
