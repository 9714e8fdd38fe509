#pragma once
// What a session does once it has logged in and listed the mailbox: the part that differs
// between a check, a retrieve run and a delete run. The session (mailbox_session.h) owns the
// states; a job only plans commands, takes their replies and, at the end, commits or lets go.

#include "pop3/command_window.h"
#include "pop3/mailbox_listing.h"
#include "pop3/stat_reply.h"

#include <optional>

namespace pop3 {

class SessionPort;
struct SessionOutcome;

// The mailbox as the listing step found it in this session.
struct MailboxListing {
    Capabilities capabilities;
    StatReply stat;
    // UIDL when the server offers it and every line of its reply was sound; else nullopt, and
    // the session is one without UIDL.
    std::optional<UidList> uids;
    // LIST, unless refused or garbled.
    std::optional<QVector<qint64>> sizes;
};

class SessionJob {
public:
    // What the session does after the job planned its commands.
    enum class Next { Fetch, Delete, Quit };

    virtual ~SessionJob() = default;
    // After STAT: whether UIDL or LIST is wanted at all (a check of an empty or unchanged
    // mailbox on a server without UIDL stops at STAT).
    virtual bool wantsListing(SessionPort &port, const Capabilities &caps, const StatReply &stat) = 0;
    // The listing is complete (uids and sizes as found, possibly none).
    virtual Next planned(SessionPort &port, MailboxListing &listing) = 0;
    // The next command for the window, or nullopt (none now, or none left).
    virtual std::optional<OutgoingCommand> nextCommand() = 0;
    // A reply to one of the job's commands. False: the session must end now, as an error
    // with `outcome.error` set.
    virtual bool replied(SessionPort &port, const SentCommand &sent, Reply &reply, SessionOutcome &outcome) = 0;
    // The session is cut short while the job's commands run: whether QUIT may still go (a
    // delete job with DELEs under way says no, so the server deletes nothing).
    virtual bool quitWhenCutShort() const { return true; }
    // QUIT "+OK" and the server's close: the results stand.
    virtual void commit(SessionPort &port, SessionOutcome &outcome) = 0;
    // The session ends without that: nothing of it may stand.
    virtual void abandon(SessionPort &port, SessionOutcome &outcome) = 0;
};

} // namespace pop3
