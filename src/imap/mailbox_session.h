#pragma once
// One IMAP connection doing one task on the account's folder: a check (the new messages'
// headers and first lines), a retrieve (whole messages) or a removal (delete to \Trash,
// alchemy to \Junk). Messages are never marked read: the folder is opened read-only for
// reading (EXAMINE) and every fetch is a BODY.PEEK. A removal names exactly its UIDs and
// never sends a plain EXPUNGE, which would also remove what other clients flagged.
//
//   Opening -> [Listing] -> Selecting -> Searching -> Fetching ... -> LoggingOut -> Committed
//   (a check of a folder whose last counts are known searches only the UIDs from its old
//   UIDNEXT on, or nothing when EXISTS and UIDNEXT are as they were; when the counts show that
//   something went, it searches the whole folder)
//   Selecting -> Fetching (retrieve)
//   Searching -> Moving | Copying -> Flagging -> [Expunging] -> LoggingOut   (removal)
//   any -> Abandoned
//
// Each state has one command in flight; its tagged reply is the state's transition.

#include "imap/failure.h"
#include "imap/mailbox_rows.h"
#include "imap/opening.h"
#include "imap/session_port.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace imap {

struct SessionTask {
    enum class Kind { Check, Retrieve, Delete, Alchemy };
    Kind kind = Kind::Check;
    QList<Uid> uids; // the marked messages of a retrieve or removal
};

class MailboxSession : public Conversation {
public:
    enum class State {
        Opening, Listing, Selecting, Searching, Fetching,
        Moving, Copying, Flagging, Expunging,
        LoggingOut, Committed, Abandoned,
    };

    // The most UIDs a folder may list in one session.
    static constexpr qsizetype kMaxRows = 200000;
    static constexpr qsizetype kHeadersPerFetch = 250;
    static constexpr qsizetype kBodiesPerFetch = 10;
    static constexpr qsizetype kUidsPerCommand = 1000;
    // The first octets of a message's text fetched with its header.
    static constexpr int kPreviewOctets = 2048;
    static constexpr qsizetype kMaxHeaderKept = qsizetype(64) * 1024;
    // A sender or subject beyond this is cut: the list shows far less, and a folder of huge
    // fields cannot grow the rows without bound.
    static constexpr qsizetype kMaxFieldChars = 512;

    MailboxSession(SessionPort &port, SessionTask task);

    void start() override;
    void received(const Response &response) override;
    void secured(bool ok) override;
    void closed() override;
    void timedOut() override;
    void connectFailed() override;
    void protocolFault() override;
    bool finished() const override { return m_state == State::Committed || m_state == State::Abandoned; }

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    QString serverText() const { return m_serverText; }
    // A removal without UID EXPUNGE could only flag its messages \Deleted.
    bool flaggedOnly() const { return m_disposal == Disposal::FlaggedOnly && m_removalConfirmed; }
    // A removal whose messages could not be recorded first, so none was removed.
    bool notRecorded() const { return m_notRecorded; }
    void onFinished(std::function<void()> handler) { m_finished = std::move(handler); }

private:
    struct Event {
        enum class Kind { Start, Response, Secured, Closed, TimeUp, NoConnection, Fault };
        Kind kind;
        const Response *response = nullptr;
        bool ok = false;
    };
    struct Fetched {
        QByteArray header;
        QByteArray preview;
    };

    // The one transition function: every input comes through here.
    void step(const Event &event);
    void untagged(const Response &r);
    void completed(const Response &r);

    void afterOpening();
    void send(const QByteArray &command);
    void select();
    void selected();
    void searched();
    void searchAll();
    void fetchNextBatch();
    void startRemoval();
    void flag();
    void keepBatchRows();
    void commitCheck();
    void logout();
    void abandon(Failure failure, const QByteArray &serverText = QByteArray());
    void finish(State end);

    void takeListEntry(const Response &r);
    void takeSearch(const Response &r);
    void takeFetch(const Response &r);

    SessionPort &m_port;
    SessionTask m_task;
    CommandTags m_tags;
    Opening m_opening;
    State m_state = State::Opening;
    Failure m_failure = Failure::None;
    QString m_serverText;
    QByteArray m_tag;
    std::function<void()> m_finished;

    std::optional<quint32> m_uidValidity;
    quint32 m_exists = 0;
    Uid m_uidNext = 0;
    // The check asks only for UIDs from the last check's UIDNEXT on (nothing expunged since).
    std::optional<FolderCounts> m_tailFrom;
    QByteArray m_target;     // the special-use folder's name as the server wrote it
    bool m_tooMany = false;
    QList<Uid> m_found;      // what the search listed
    QList<Uid> m_known;
    bool m_replaced = false;
    QList<QList<Uid>> m_batches;
    QList<Uid> m_batch;      // the UIDs of the fetch in flight
    QHash<Uid, Fetched> m_fetched; // the fetch in flight's raw headers
    QList<Row> m_added;            // rows made of the fetches so far
    QList<Uid> m_removing;
    Disposal m_disposal = Disposal::Expunged;
    bool m_removalConfirmed = false;
    bool m_notRecorded = false;
};

} // namespace imap
