// The end of an IMAP run, as the engine hears it:
//   check     committed -> the rows become the listing (table_rows.cpp); else they go stale
//   retrieve  the bodies are in their rows already; the list is told
//   removal   the journal confirms what the server's OK covered, withdraws what it refused,
//             and keeps what was sent but never answered for the next check
//   any       UIDVALIDITY changed -> the account's rows are dropped

#include "imap/engine_run.h"

#include "pop3/delete_job.h"
#include "pop3/mail_table.h"
#include "pop3/retrieve_job.h"
#include "settings/account.h"

namespace imap {
namespace {

pop3::CheckFailure checkFailureOf(Failure failure)
{
    switch (failure) {
    case Failure::LoginRefused:
    case Failure::Unsendable:
        return pop3::CheckFailure::WrongPassword;
    case Failure::Tls:
        return pop3::CheckFailure::Certificate;
    case Failure::Connect:
    case Failure::Closed:
    case Failure::TimeUp:
        return pop3::CheckFailure::NoConnection;
    default:
        return pop3::CheckFailure::ServerRefused;
    }
}

const QString kNotRecorded = QStringLiteral("ゴミメールの記録が書けなかったので削除をやめたぜ");
const QString kNotConfirmed = QStringLiteral("ゴミメールの記録を直せなかったぜ。次のチェックでもう一度確かめるぜ");
const QString kFlaggedOnly =
    QStringLiteral("このIMAPｻｰﾊﾞはﾒｰﾙを消せないから、削除の印だけ付けといたぜ。ほかのﾒｰﾙｿﾌﾄで完全に消してくれだぜ");

} // namespace

EngineRun::EngineRun(pop3::SockMode mode, pop3::SessionPort &port, MailboxRun::SocketFactory sockets)
    : m_mode(mode), m_port(port), m_rows(port), m_sockets(std::move(sockets))
{
}

EngineRun::~EngineRun() = default;

pop3::AccountRunFactory EngineRun::factory(MailboxRun::SocketFactory sockets)
{
    return [sockets](pop3::SockMode mode, pop3::SessionPort &port) -> std::unique_ptr<pop3::AccountRun> {
        if (port.account().Proto != settings::kProtoImap)
            return nullptr;
        return std::make_unique<EngineRun>(mode, port, sockets);
    };
}

SessionTask EngineRun::task() const
{
    const pop3::MailTable &table = m_port.table();
    const int a = m_port.accountNumber();
    const settings::AccountIdentity id = settings::AccountIdentity::of(m_port.account());
    switch (m_mode) {
    case pop3::SockMode::Check:
        break;
    case pop3::SockMode::Retrieve:
        return {SessionTask::Kind::Retrieve, m_rows.uidsOfRows(pop3::RetrieveJob().wantedRows(table, a, id))};
    case pop3::SockMode::Delete:
        return {m_port.runJournal() ? SessionTask::Kind::Alchemy : SessionTask::Kind::Delete,
                m_rows.uidsOfRows(pop3::DeleteJob().wantedRows(table, a, id))};
    }
    return {SessionTask::Kind::Check, {}};
}

void EngineRun::start()
{
    SessionTask t = task();
    m_wanted = int(t.uids.size());
    m_running = true;
    m_run = std::make_unique<MailboxRun>(m_port.account(), m_rows, std::move(t), m_sockets);
    m_run->silenceTimer().setInterval(kSilenceBackstopMs);
    if (m_port.logging())
        m_run->setLog([this](const QString &text) { m_port.log(text); });
    QObject::connect(m_run.get(), &MailboxRun::done, m_run.get(), [this] { ended(); });
    m_run->start();
}

void EngineRun::cutShort()
{
    if (!m_running)
        return;
    // The connection goes at once; a removal sent but not answered stays in the journal.
    m_run.reset();
    m_running = false;
    if (m_mode == pop3::SockMode::Check)
        m_rows.abandonCheck();
    pop3::SessionOutcome outcome;
    outcome.failure = pop3::CheckFailure::NoConnection;
    outcome.gone = m_mode == pop3::SockMode::Check ? 0 : qMax(0, m_wanted - m_rows.announcedCount());
    m_port.sessionEnded(outcome);
}

void EngineRun::ended()
{
    if (!m_running)
        return;
    m_running = false;
    pop3::SessionOutcome outcome;
    const bool committed = m_run->state() == MailboxSession::State::Committed;
    const Failure failure = m_run->failure();
    outcome.committed = committed;
    if (!committed) {
        outcome.failure = checkFailureOf(failure);
        outcome.error = m_run->failureText();
    }
    if (failure == Failure::ValidityChanged)
        m_rows.dropRows();
    switch (m_mode) {
    case pop3::SockMode::Check:
        if (committed)
            m_rows.commitCheck(outcome);
        else if (failure != Failure::ValidityChanged)
            m_rows.abandonCheck();
        break;
    case pop3::SockMode::Retrieve:
        if (m_rows.bodiesFetched() > 0 && m_port.table().hasAccount(m_port.accountNumber()))
            m_port.table().rowsChanged(m_port.accountNumber());
        if (committed)
            outcome.gone = qMax(0, m_wanted - m_rows.bodiesFetched());
        break;
    case pop3::SockMode::Delete: {
        const bool answered = committed || failure == Failure::CommandRefused
                              || m_rows.removedCount() == m_rows.announcedCount();
        if (m_run->notRecorded())
            outcome.mustTell = kNotRecorded;
        else if (!m_rows.settleRemoval(committed || failure == Failure::CommandRefused))
            outcome.mustTell = kNotConfirmed;
        else if (m_run->flaggedOnly())
            outcome.mustTell = kFlaggedOnly;
        // What stays pending in the journal is counted when a later check settles it.
        if (answered || !m_port.runJournal())
            outcome.deleted = m_rows.removedCount();
        // Marked messages no longer in the folder (or of another folder generation).
        if (!m_run->notRecorded())
            outcome.gone = qMax(0, m_wanted - m_rows.announcedCount());
        break;
    }
    }
    report(std::move(outcome));
}

void EngineRun::report(pop3::SessionOutcome outcome)
{
    m_port.sessionEnded(outcome);
}

} // namespace imap
