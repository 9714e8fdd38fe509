#pragma once
// The commands of a POP3 session and the shape of their replies.

#include "pop3/reply_reader.h"

#include <QString>

namespace pop3 {

// The command a reply answers. Replies come in the order the commands were sent, so a
// pipelined batch is matched one by one. Proof is "TOP n 0": the header that proves which
// message n is before it is retrieved or deleted. Auth is "AUTH <mechanism>", AuthAnswer each
// line the client sends inside that exchange (its replies may be "+ " challenges).
enum class Cmd { Greeting, Stls, User, Pass, Apop, Auth, AuthAnswer, Capa, Stat, Uidl, List, Top, Proof, Retr, Dele, Quit };

struct SentCommand {
    Cmd cmd = Cmd::Greeting;
    int n = 0; // TOP, RETR, DELE: the message number
};

// The shape of the reply a command gets.
inline ReplyReader::Shape replyShape(Cmd cmd)
{
    switch (cmd) {
    case Cmd::Capa:
    case Cmd::Uidl:
    case Cmd::List:
    case Cmd::Top:
    case Cmd::Proof:
    case Cmd::Retr:
        return ReplyReader::Shape::MultiLine;
    case Cmd::Auth:
    case Cmd::AuthAnswer:
        return ReplyReader::Shape::Challenge;
    default:
        return ReplyReader::Shape::Line;
    }
}

// The status line of a reply as text (code page 932), with its line end.
QString statusText(const Reply &reply);
// The server's own words after "+OK" or "-ERR".
QString serverWords(const Reply &reply);

} // namespace pop3
