/*
 * Runs one IMAP task as a single state machine. Every input from the port arrives in step(), which
 * hands the opening phase to Opening until it reports Open or Failed. After that, untagged data
 * goes to the take* collectors and each tagged reply goes to completed(), which picks the next
 * command. Each helper that sends sets m_state first, so the next tagged reply is read against the
 * command it ends. A check turns fetched headers into rows batch by batch and reports them once
 * through rows().checked(); a removal records its UIDs through rows().removing() before any
 * command and reports each confirmed batch through rows().removed().
 */
#include "imap/mailbox_session.h"

#include "imap/command_text.h"
#include "pop3/header_extraction.h"

#include <algorithm>

namespace imap {
namespace {

// Sorted a minus sorted b.
QList<Uid> without(const QList<Uid> &a, const QList<Uid> &b)
{
    QList<Uid> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Sorted a intersected with sorted b, in order: {2,4,6} and {4,6,8} give {4,6}; the removal uses
// it to keep only the marked UIDs that the search still listed.
QList<Uid> common(const QList<Uid> &a, const QList<Uid> &b)
{
    QList<Uid> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Sorts and then drops adjacent repeats, so {5,2,5} becomes {2,5}; the set helpers above and the
// binary search in takeFetch rely on this order.
QList<Uid> sortedUnique(QList<Uid> uids)
{
    std::sort(uids.begin(), uids.end());
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
    return uids;
}

// True only when the item is a parenthesized list holding the atom; a flags field that is not a
// list counts as having no flag.
bool hasFlag(const Item &list, const char *flag)
{
    if (!list.isList())
        return false;
    for (const Item &f : list.items)
        if (f.isAtom(flag))
            return true;
    return false;
}

// A mailbox name from a LIST reply that may go back into a command as it is.
bool usableMailboxName(const Item &name)
{
    // Only atoms and strings qualify, because the name's bytes later go back verbatim inside
    // quotedBytes; a NUL, CR or LF would break the command line, and names over 1000 bytes are
    // refused.
    if (name.kind != Item::Kind::Atom && name.kind != Item::Kind::String)
        return false;
    if (name.text.isEmpty() || name.text.size() > 1000)
        return false;
    for (const char c : name.text)
        if (c == '\0' || c == '\r' || c == '\n')
            return false;
    return true;
}

// Wraps the bytes in double quotes and escapes each quote and backslash, so a"b becomes "a\"b".
QByteArray quotedBytes(const QByteArray &bytes)
{
    QByteArray out = "\"";
    for (const char c : bytes) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

MailboxSession::MailboxSession(SessionPort &port, SessionTask task)
    : m_port(port), m_task(std::move(task)), m_opening(port, m_tags)
{
    // Sorted and unique so that takeFetch can binary-search the batches and common() can intersect
    // with the search result.
    m_task.uids = sortedUnique(m_task.uids);
    // Opening can change state outside step(), when a fetched secret arrives, so this callback
    // re-runs afterOpening to go on from there.
    m_opening.onChanged([this] { afterOpening(); });
}

void MailboxSession::start()
{
    step({Event::Kind::Start});
}

void MailboxSession::received(const Response &response)
{
    step({Event::Kind::Response, &response});
}

void MailboxSession::secured(bool ok)
{
    step({Event::Kind::Secured, nullptr, ok});
}

void MailboxSession::closed()
{
    step({Event::Kind::Closed});
}

void MailboxSession::timedOut()
{
    step({Event::Kind::TimeUp});
}

void MailboxSession::connectFailed()
{
    step({Event::Kind::NoConnection});
}

void MailboxSession::protocolFault()
{
    step({Event::Kind::Fault});
}

void MailboxSession::step(const Event &e)
{
    // Once Committed or Abandoned, every further input is dropped, so a late close or timeout
    // after finish() has no effect.
    if (finished())
        return;
    switch (e.kind) {
    case Event::Kind::Start:
        m_opening.start();
        return afterOpening();
    case Event::Kind::Secured:
        m_opening.secured(e.ok);
        return afterOpening();
    case Event::Kind::Closed:
        // After LOGOUT the work is done; anywhere else the connection was cut short.
        return m_state == State::LoggingOut ? finish(State::Committed) : abandon(Failure::Closed);
    case Event::Kind::TimeUp:
        // A timeout during LOGOUT also commits, since every change was already reported after its
        // own tagged OK.
        return m_state == State::LoggingOut ? finish(State::Committed) : abandon(Failure::TimeUp);
    case Event::Kind::NoConnection:
        return abandon(Failure::Connect);
    case Event::Kind::Fault:
        return abandon(Failure::ProtocolFault);
    case Event::Kind::Response:
        break;
    }
    const Response &r = *e.response;
    // While opening, every response, tagged or not, belongs to Opening.
    if (m_state == State::Opening) {
        m_opening.received(r);
        return afterOpening();
    }
    if (r.kind == Response::Kind::Continuation)
        return; // nothing here waits for one; a stray "+" asks for nothing we would send
    if (r.kind == Response::Kind::Untagged)
        return untagged(r);
    // A tagged reply for any tag but the one in flight, or one that cannot be parsed, means the
    // conversation is out of step.
    if (r.tag != m_tag || r.malformed)
        return abandon(Failure::ProtocolFault);
    completed(r);
}

void MailboxSession::afterOpening()
{
    if (m_state != State::Opening)
        return;
    // Called after each Opening input; it acts only on the end states Failed or Open and otherwise
    // waits.
    if (m_opening.state() == Opening::State::Failed) {
        m_serverText = m_opening.serverText();
        return abandon(m_opening.failure(), m_serverText.toUtf8());
    }
    if (m_opening.state() != Opening::State::Open)
        return;
    const Capabilities &caps = m_opening.capabilities();
    const bool removal = m_task.kind == SessionTask::Kind::Delete || m_task.kind == SessionTask::Kind::Alchemy;
    // A removal with no marked UIDs has nothing to do once logged in, so it logs out without
    // selecting.
    if (removal && m_task.uids.isEmpty())
        return logout();
    // A special-use folder is looked for only when the server can mark one; with LIST-EXTENDED the
    // RETURN option asks for the attributes explicitly.
    if (removal && (caps.has("SPECIAL-USE") || caps.has("LIST-EXTENDED"))) {
        m_state = State::Listing;
        return send(caps.has("LIST-EXTENDED") ? QByteArray("LIST \"\" \"*\" RETURN (SPECIAL-USE)")
                                              : QByteArray("LIST \"\" \"*\""));
    }
    select();
}

void MailboxSession::send(const QByteArray &command)
{
    // Each command gets a fresh tag, and m_tag is what step() compares tagged replies against.
    m_tag = m_tags.next();
    const QByteArray line = m_tag + ' ' + command;
    m_port.send(line + "\r\n");
    m_port.logSent(QString::fromUtf8(line));
}

void MailboxSession::select()
{
    m_state = State::Selecting;
    // Counts are reset so that selected() sees only what this SELECT or EXAMINE reported.
    m_uidValidity.reset();
    m_exists = 0;
    m_uidNext = 0;
    const bool removal = m_task.kind == SessionTask::Kind::Delete || m_task.kind == SessionTask::Kind::Alchemy;
    // Only a removal opens the folder for writing; reading never changes a flag.
    send((removal ? "SELECT " : "EXAMINE ") + quotedMailbox(m_port.account().folder));
}

void MailboxSession::untagged(const Response &r)
{
    // A BYE is expected after LOGOUT and ignored there; anywhere else it ends the session with the
    // server's text.
    if (r.isStatus("BYE")) {
        if (m_state == State::LoggingOut)
            return;
        return abandon(Failure::ServerBye, r.text);
    }
    if (r.malformed)
        return; // a data reply that cannot be read names nothing to act on
    switch (m_state) {
    case State::Listing:
        if (r.name == "LIST")
            takeListEntry(r);
        return;
    case State::Selecting:
        // A UIDVALIDITY that is not a number leaves the optional empty, which selected() treats as
        // missing; a non-numeric UIDNEXT becomes 0, which turns off the counts shortcut.
        if (r.isStatus("OK") && r.code == "UIDVALIDITY" && !r.codeArgs.isEmpty())
            m_uidValidity = r.codeArgs.first().number();
        else if (r.isStatus("OK") && r.code == "UIDNEXT" && !r.codeArgs.isEmpty())
            m_uidNext = r.codeArgs.first().number().value_or(0);
        else if (r.name == "EXISTS" && r.number)
            m_exists = *r.number;
        return;
    case State::Searching:
        if (r.name == "SEARCH" || r.name == "ESEARCH")
            takeSearch(r);
        return;
    case State::Fetching:
        if (r.name == "FETCH")
            takeFetch(r);
        return;
    default:
        // EXISTS, EXPUNGE, FLAGS and the like in other places change nothing this task does.
        return;
    }
}

void MailboxSession::takeListEntry(const Response &r)
{
    // * LIST (\HasNoChildren \Trash) "/" Trash
    if (r.data.size() < 3 || !usableMailboxName(r.data[2]))
        return;
    // A delete looks for the \Trash folder and alchemy looks for \Junk.
    const char *wanted = m_task.kind == SessionTask::Kind::Alchemy ? "\\Junk" : "\\Trash";
    // The first matching entry wins; a folder marked \Noselect is passed over.
    if (!hasFlag(r.data[0], wanted) || hasFlag(r.data[0], "\\Noselect") || !m_target.isEmpty())
        return;
    // LIST names come in modified UTF-7, so the account's folder is encoded the same way before
    // comparing; INBOX is matched case-insensitively, as IMAP treats that name.
    const QByteArray own = encodeModifiedUtf7(m_port.account().folder);
    // Moving to the folder the messages are in would remove nothing.
    if (r.data[2].text == own || (own.compare("INBOX", Qt::CaseInsensitive) == 0
                                  && r.data[2].text.compare("INBOX", Qt::CaseInsensitive) == 0))
        return;
    m_target = r.data[2].text;
}

void MailboxSession::takeSearch(const Response &r)
{
    // Once the cap is hit, the rest of the search is ignored; completed() then abandons with
    // TooManyMessages.
    if (m_tooMany)
        return;
    if (r.name == "SEARCH") {
        for (const Item &item : r.data) {
            const auto uid = item.number();
            // Non-numeric items and UID 0 are skipped.
            if (!uid || *uid == 0)
                continue;
            if (m_found.size() >= kMaxRows) {
                m_tooMany = true;
                return;
            }
            m_found.append(*uid);
        }
        return;
    }
    // * ESEARCH (TAG "p5") UID ALL 1:3,7
    qsizetype i = 0;
    // An optional leading (TAG "x") correlator must name the command in flight; otherwise the
    // whole reply is ignored.
    if (i < r.data.size() && r.data[i].isList()) {
        const QList<Item> &corr = r.data[i].items;
        if (corr.size() != 2 || !corr[0].isAtom("TAG") || corr[1].text != m_tag)
            return; // another command's result
        ++i;
    }
    // Only the first ALL and the set after it are read; the set parser is given the room left
    // under kMaxRows, and when it returns nothing the search counts as too large.
    for (; i + 1 < r.data.size(); ++i) {
        if (!r.data[i].isAtom("ALL"))
            continue;
        const auto uids = parseUidSet(r.data[i + 1].text, 0xFFFFFFFFu, kMaxRows - m_found.size());
        if (!uids) {
            m_tooMany = true;
            return;
        }
        m_found += *uids;
        return;
    }
}

void MailboxSession::takeFetch(const Response &r)
{
    // * 12 FETCH (UID 40 BODY[HEADER] {342} ... BODY[TEXT]<0> {2048} ...)
    if (r.data.isEmpty() || !r.data[0].isList())
        return;
    const QList<Item> &pairs = r.data[0].items;
    std::optional<Uid> uid;
    // Items come as name/value pairs; if UID appears twice, the last one wins.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i].isAtom("UID"))
            uid = pairs[i + 1].number();
    // Only the messages this command asked for: a reply can never make a row for another.
    if (!uid || !std::binary_search(m_batch.begin(), m_batch.end(), *uid))
        return;
    // Only string values carry data, and names are uppercased so the server's letter case does not
    // matter.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        const QByteArray name = pairs[i].text.toUpper();
        const Item &value = pairs[i + 1];
        if (value.kind != Item::Kind::String)
            continue;
        if (m_task.kind == SessionTask::Kind::Retrieve) {
            // A retrieve passes each whole body straight to the rows and keeps nothing.
            if (name == "BODY[]")
                m_port.rows().bodyFetched(*uid, value.text);
            continue;
        }
        // operator[] creates the entry, so a UID whose preview arrives without a header still gets
        // an entry; keepBatchRows skips it for its empty header.
        Fetched &f = m_fetched[*uid];
        // The header is capped at kMaxHeaderKept and the preview at kPreviewOctets, whatever the
        // server sends; BODY[TEXT] is matched by prefix because the reply names it with its
        // origin, as BODY[TEXT]<0>.
        if (name == "BODY[HEADER]")
            f.header = value.text.left(kMaxHeaderKept);
        else if (name.startsWith("BODY[TEXT]"))
            f.preview = value.text.left(kPreviewOctets);
    }
}

void MailboxSession::completed(const Response &r)
{
    const bool ok = r.isStatus("OK");
    switch (m_state) {
    case State::Listing:
        // Without the list there is no special-use folder: the removal expunges.
        return select();
    case State::Selecting:
        if (!ok)
            return abandon(Failure::FolderRefused, r.text);
        return selected();
    case State::Searching:
        if (!ok)
            return abandon(Failure::CommandRefused, r.text);
        if (m_tooMany)
            return abandon(Failure::TooManyMessages);
        return searched();
    case State::Fetching:
        if (!ok)
            return abandon(Failure::CommandRefused, r.text);
        // Each successful fetch moves on to the next batch; fetchNextBatch first turns this
        // batch's headers into rows.
        return fetchNextBatch();
    case State::Moving:
    case State::Expunging:
        if (!ok)
            return abandon(Failure::CommandRefused, r.text);
        // A confirmed MOVE or UID EXPUNGE reports the batch as removed, and then the next batch
        // starts.
        m_removalConfirmed = true;
        m_port.rows().removed(m_batch, m_disposal);
        return startRemoval();
    case State::Copying:
        if (!ok)
            return abandon(Failure::CommandRefused, r.text);
        return flag();
    case State::Flagging:
        if (!ok)
            return abandon(Failure::CommandRefused, r.text);
        // With UIDPLUS, only this batch's flagged messages are expunged; without it they stay
        // flagged \Deleted and are reported with the FlaggedOnly disposal chosen in searched().
        if (m_opening.capabilities().has("UIDPLUS")) {
            m_state = State::Expunging;
            return send("UID EXPUNGE " + formatUidSet(m_batch));
        }
        m_removalConfirmed = true;
        m_port.rows().removed(m_batch, m_disposal);
        return startRemoval();
    case State::LoggingOut:
        // Any tagged reply to LOGOUT, even a NO, commits.
        return finish(State::Committed);
    case State::Opening:
    case State::Committed:
    case State::Abandoned:
        return;
    }
}

void MailboxSession::selected()
{
    // Without UIDVALIDITY no UID can be trusted to name the same message next time.
    if (!m_uidValidity || *m_uidValidity == 0)
        return abandon(Failure::ProtocolFault);
    // The key combines the account with this UIDVALIDITY; comparing it with the rows' stored key
    // tells whether their UIDs still name this folder generation.
    const MailboxKey key = m_port.account().keyWith(*m_uidValidity);
    const std::optional<MailboxKey> known = m_port.rows().knownKey();
    if (m_task.kind != SessionTask::Kind::Check) {
        // Marked UIDs of another folder generation would name other messages.
        if (!known || *known != key)
            return abandon(Failure::ValidityChanged);
        if (m_task.kind == SessionTask::Kind::Retrieve) {
            // A retrieve fetches the marked UIDs in batches of kBodiesPerFetch without searching;
            // marked messages that are gone simply get no FETCH reply.
            m_batches = chunked(m_task.uids, kBodiesPerFetch);
            return fetchNextBatch();
        }
    } else {
        // With no stored key, or a different one, the check starts from nothing: m_known stays
        // empty, so every listed UID counts as fresh.
        m_replaced = !known || *known != key;
        if (!m_replaced)
            m_known = sortedUnique(m_port.rows().knownUids());
        // An empty folder needs no search; searched() finds nothing, and every known UID is
        // reported as vanished.
        if (m_exists == 0) {
            m_found.clear();
            return searched();
        }
    }
    m_state = State::Searching;
    m_found.clear();
    if (m_task.kind == SessionTask::Kind::Check && !m_replaced) {
        const std::optional<FolderCounts> before = m_port.rows().knownCounts();
        // UIDs only grow, and the messages of the last check can only have gone: when EXISTS
        // grew by the count of UIDs from the old UIDNEXT on, none of them went. (A flag
        // \Deleted set meanwhile by another client shows at the next full listing.)
        if (before && before->uidNext != 0 && m_uidNext != 0) {
            // Same EXISTS and UIDNEXT as last time, e.g. stored {10, 51} and now {10, 51}: nothing
            // came or went, so the known UIDs are reused without a search.
            if (*before == FolderCounts{m_exists, m_uidNext}) {
                m_found = m_known;
                return searched();
            }
            // Both grew, e.g. stored {10, 51} and now {12, 54}: this sends UID SEARCH UID 51:*,
            // and searched() then checks that 10 plus the count of new UIDs equals 12.
            if (m_uidNext > before->uidNext && m_exists > before->exists) {
                m_tailFrom = before;
                return send("UID SEARCH UID " + QByteArray::number(before->uidNext) + ":*");
            }
        }
    }
    // Every other case, including a replaced folder and every removal, lists the whole folder.
    searchAll();
}

void MailboxSession::searchAll()
{
    // Clears the tail state so that searched() treats the reply as the full listing.
    m_tailFrom.reset();
    m_found.clear();
    // A message flagged \Deleted is on its way out (by this checker or another client): it is
    // neither listed nor removed again.
    send(m_opening.capabilities().has("ESEARCH") ? QByteArray("UID SEARCH RETURN (ALL) UNDELETED")
                                                 : QByteArray("UID SEARCH UNDELETED"));
}

void MailboxSession::searched()
{
    m_found = sortedUnique(m_found);
    if (m_tailFrom) {
        // "n:*" names the last message even below n: only UIDs from n on are new.
        const Uid from = m_tailFrom->uidNext;
        m_found.removeIf([from](Uid uid) { return uid < from; });
        // E.g. stored exists 10, new UIDs 52 and 53, but EXISTS is 11: one old message went, so
        // the known list is stale and the whole folder is searched again.
        if (m_exists != m_tailFrom->exists + quint32(m_found.size()))
            return searchAll(); // something went meanwhile: the whole folder is listed
        m_tailFrom.reset();
        // The new tail joins the known UIDs to form the folder's full listing.
        m_found = sortedUnique(m_known + m_found);
    }
    if (m_task.kind == SessionTask::Kind::Check) {
        // Only UIDs not already known are fetched, in batches of kHeadersPerFetch; when there are
        // none, fetchNextBatch commits at once.
        const QList<Uid> fresh = without(m_found, m_known);
        m_batches = chunked(fresh, kHeadersPerFetch);
        return fetchNextBatch();
    }
    // Removal: only what is still there; another client may have removed some already.
    const bool toJunk = m_task.kind == SessionTask::Kind::Alchemy;
    m_removing = common(m_task.uids, m_found);
    const Capabilities &caps = m_opening.capabilities();
    // With UIDPLUS, or with a target and MOVE, the messages really leave the folder; otherwise
    // they can only be flagged \Deleted.
    if (!m_target.isEmpty())
        m_disposal = toJunk ? Disposal::MovedToJunk : Disposal::MovedToTrash;
    else
        m_disposal = Disposal::Expunged;
    if (!caps.has("UIDPLUS") && (m_target.isEmpty() || !caps.has("MOVE")))
        m_disposal = Disposal::FlaggedOnly;
    m_batches = chunked(m_removing, kUidsPerCommand);
    // The rows must record the pending removal before any command is sent; if they refuse, the
    // batches are emptied and startRemoval just logs out.
    if (!m_removing.isEmpty() && !m_port.rows().removing(m_removing, m_disposal)) {
        // Not recorded, not removed.
        m_notRecorded = true;
        m_batches.clear();
        m_removing.clear();
    }
    startRemoval();
}

void MailboxSession::fetchNextBatch()
{
    // Runs after every fetch and also on the first call, when m_batch is still empty and nothing
    // is added.
    if (m_task.kind == SessionTask::Kind::Check)
        keepBatchRows();
    if (m_batches.isEmpty()) {
        // commitCheck runs once, after the last batch and before LOGOUT; a session abandoned
        // earlier never reports rows, because finish() clears m_added.
        if (m_task.kind == SessionTask::Kind::Check)
            commitCheck();
        return logout();
    }
    m_state = State::Fetching;
    m_batch = m_batches.takeFirst();
    // BODY.PEEK leaves \Seen untouched; the check asks for the header plus the first
    // kPreviewOctets of the text.
    const QByteArray items = m_task.kind == SessionTask::Kind::Retrieve
        ? QByteArray("(UID BODY.PEEK[])")
        : "(UID BODY.PEEK[HEADER] BODY.PEEK[TEXT]<0." + QByteArray::number(kPreviewOctets) + ">)";
    send("UID FETCH " + formatUidSet(m_batch) + ' ' + items);
}

void MailboxSession::startRemoval()
{
    // Once every batch is done, or when there were none, the removal logs out.
    if (m_batches.isEmpty())
        return logout();
    m_batch = m_batches.takeFirst();
    const QByteArray set = formatUidSet(m_batch);
    const Capabilities &caps = m_opening.capabilities();
    // MOVE is used when the server has it; otherwise COPY and then STORE \Deleted; with no target
    // the messages are only flagged, then expunged by UID where possible.
    if (!m_target.isEmpty() && caps.has("MOVE")) {
        m_state = State::Moving;
        return send("UID MOVE " + set + ' ' + quotedBytes(m_target));
    }
    if (!m_target.isEmpty()) {
        m_state = State::Copying;
        return send("UID COPY " + set + ' ' + quotedBytes(m_target));
    }
    flag();
}

void MailboxSession::flag()
{
    m_state = State::Flagging;
    // .SILENT keeps the server from echoing the new flags.
    send("UID STORE " + formatUidSet(m_batch) + " +FLAGS.SILENT (\\Deleted)");
}

// The raw headers of one fetch become rows at once, so no more than one fetch's raw bytes
// are held whatever the folder's size.
void MailboxSession::keepBatchRows()
{
    // Walks in m_batch order, so rows come out in ascending UID order within each batch.
    for (const Uid uid : std::as_const(m_batch)) {
        const auto it = m_fetched.constFind(uid);
        // Gone between the search and the fetch: not listed now, and new again if it returns.
        if (it == m_fetched.constEnd() || it->header.isEmpty())
            continue;
        Row row;
        row.uid = uid;
        // The preview is appended right after the header, so the extraction reads them as one
        // message.
        pop3::subListSet(row.entry, it->header + it->preview);
        row.entry.fromText.truncate(kMaxFieldChars);
        row.entry.subjectText.truncate(kMaxFieldChars);
        row.entry.uid = QByteArray::number(uid);
        m_added.append(std::move(row));
    }
    // Clearing here keeps no more than one fetch's raw bytes in memory.
    m_fetched.clear();
    m_batch.clear();
}

void MailboxSession::commitCheck()
{
    CheckOutcome outcome;
    // The optional is set here, because commitCheck is reached only through selected(), which
    // abandons when UIDVALIDITY is missing or zero.
    outcome.key = m_port.account().keyWith(*m_uidValidity);
    outcome.replaced = m_replaced;
    // Known UIDs that the search no longer lists are reported as gone.
    outcome.vanished = without(m_known, m_found);
    outcome.counts = FolderCounts{m_exists, m_uidNext};
    outcome.added = std::move(m_added);
    m_added.clear();
    m_port.rows().checked(outcome);
}

void MailboxSession::logout()
{
    m_state = State::LoggingOut;
    send("LOGOUT");
}

void MailboxSession::abandon(Failure failure, const QByteArray &serverText)
{
    // Only the first failure and the first non-empty server text are kept, the text cut to 500
    // bytes.
    if (m_failure == Failure::None) {
        m_failure = failure;
        if (m_serverText.isEmpty())
            m_serverText = QString::fromUtf8(serverText.left(500));
    }
    finish(State::Abandoned);
}

void MailboxSession::finish(State end)
{
    // The state is set before the port is closed, so any input the close causes finds the session
    // finished and is dropped.
    m_state = end;
    // Fetched headers and uncommitted rows are dropped; a check that ends here without commitCheck
    // reports nothing.
    m_fetched.clear();
    m_added.clear();
    m_port.close();
    if (m_finished)
        m_finished();
}

} // namespace imap
