#pragma once
// One kind of POP3 conversation: what it does with each reply of the server, and how it ends
// on an error.

#include "pop3/reply_reader.h"

#include <QString>

namespace pop3 {

// The command a reply answers. Replies come in the order the commands were sent, so a
// pipelined batch is matched one by one.
enum class Cmd { Greeting, Stls, User, Pass, Capa, Stat, Uidl, List, Top, Retr, Dele, Quit };

struct SentCommand {
    Cmd cmd = Cmd::Greeting;
    int n = 0; // TOP, RETR, DELE: the message number; the conversations keep what it stands for
};

// The shape of the reply a command gets.
inline ReplyReader::Shape replyShape(Cmd cmd)
{
    switch (cmd) {
    case Cmd::Capa:
    case Cmd::Uidl:
    case Cmd::List:
    case Cmd::Top:
    case Cmd::Retr:
        return ReplyReader::Shape::MultiLine;
    default:
        return ReplyReader::Shape::Line;
    }
}

// How many commands may wait for their replies at once: a window of them when the server
// offers PIPELINING, else one (small enough that a batch never fills the socket's buffer).
inline int commandWindow(bool pipelining)
{
    return pipelining ? 64 : 1;
}

// The window is topped up in batches: once half of it has been answered.
inline bool timeToRefill(qsizetype awaited, int window)
{
    return awaited <= window / 2;
}

// The status line of a reply as text (code page 932), with its line end.
QString statusText(const Reply &reply);

class Conversation {
public:
    virtual ~Conversation() = default;
    // A new connection for the account in hand: nothing of the last one carries over.
    virtual void begin() = 0;
    // A whole reply of the server to the command `sent`.
    virtual void reply(const SentCommand &sent, Reply &reply) = 0;
    // The error end: a server "-ERR", a lost connection or a failed connect.
    virtual void errorEnd(const QString &text) = 0;
    // The conversation ends without the server's "+OK" to its QUIT (an error, a time-up, a run
    // that takes over, a lost connection): whatever waited for that confirmation is dropped.
    virtual void abandoned() {}
    // After the "+OK" to QUIT that awaitClose() was asked for, the server closed the connection
    // with nothing more said: every reply was matched to its command.
    virtual void closedCleanly() {}
    // Whether a QUIT may still be sent when the conversation is cut short. A delete conversation
    // with DELEs under way says no: without QUIT the server deletes nothing, which is the only
    // outcome the junk log can be sure of.
    virtual bool quitWhenCutShort() const { return true; }
    // Steps of the logon (PopLogin) that some conversations take note of: the greeting's
    // "+OK", and the "+OK" to USER.
    virtual void greeted() {}
    virtual void userAccepted() {}
};

} // namespace pop3
