#pragma once
// The first part of every IMAP connection, shared by the mailbox session and the IDLE
// connection: greeting, TLS (from the start or by STARTTLS, never a plain fallback), the
// server's capabilities and LOGIN. One command at a time, each state waiting for one reply.
//
//   Securing (TLS from the start) -> Greeting
//   Greeting -> StartTls -> Securing -> Capability -> Authenticating -> (Capability) -> Open
//   Greeting -> Capability (or straight to Authenticating when the greeting names them)
//   Greeting (PREAUTH, plain) -> Capability -> Open
//   any -> Failed

#include "imap/capabilities.h"
#include "imap/command_text.h"
#include "imap/failure.h"
#include "imap/response.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace imap {

class SessionPort;

// Tags of one connection: "p1", "p2", ...
class CommandTags {
public:
    QByteArray next() { return "p" + QByteArray::number(++m_count); }

private:
    int m_count = 0;
};

class Opening {
public:
    enum class State { Idle, Securing, Greeting, StartTls, Capability, Authenticating, Open, Failed };

    Opening(SessionPort &port, CommandTags &tags) : m_port(port), m_tags(tags) {}

    void start();
    void received(const Response &response);
    void secured(bool ok);

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    QString serverText() const { return m_serverText; }
    const Capabilities &capabilities() const { return m_caps; }

private:
    void send(const QByteArray &command);
    void askCapabilities();
    void login();
    void fail(Failure failure, const QByteArray &serverText = QByteArray());

    SessionPort &m_port;
    CommandTags &m_tags;
    State m_state = State::Idle;
    Failure m_failure = Failure::None;
    QString m_serverText;
    Capabilities m_caps;
    QByteArray m_tag;               // the command in flight
    CommandPieces m_waitingPieces;  // sent one by one after the server's "+"
    bool m_greeted = false;
    bool m_authenticated = false;
};

} // namespace imap
