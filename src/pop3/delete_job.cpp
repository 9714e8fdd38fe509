// The delete run's session after the marked messages are located (marked_job.cpp):
//   located    -> their entries recorded in the journal and made durable (else: no DELE, QUIT)
//   DELE       -> the next (each without UIDL only after its proof); after a refusal none
//   committed  -> the journal confirms what the server deleted; the counter grows by it
//   abandoned  -> withdrawn when no DELE went, else left pending for the next check

#include "pop3/delete_job.h"

#include "pop3/deletion_log.h"
#include "pop3/session_port.h"

namespace pop3 {
namespace {

const QString kNotRecorded = QStringLiteral("ゴミメールの記録が書けなかったので削除をやめたぜ");

} // namespace

SessionJob::Next DeleteJob::located(SessionPort &port)
{
    if (m_targets.isEmpty())
        return Next::Quit;
    if (DeletionLog *journal = port.runJournal()) {
        QList<DeletedMessage> messages;
        const int a = port.accountNumber();
        for (const Target &t : m_targets) {
            const MailEntry &entry = port.table().entry(t.row, a);
            messages.append(DeletedMessage{entry.fromText, entry.subjectText, entry.uid});
        }
        // No message leaves the server unless its entry is safely in the journal first.
        if (!journal->record(settings::AccountIdentity::of(port.account()), port.account().Aname, messages)) {
            m_targets.clear();
            m_recordFailed = true;
            return Next::Quit;
        }
        m_recorded = true;
    }
    m_deleted = QList<bool>(m_targets.size(), false);
    return Next::Delete;
}

OutgoingCommand DeleteJob::action(qsizetype target)
{
    m_sentTargets.append(target);
    const int n = m_targets[target].n;
    return OutgoingCommand{"DELE " + QByteArray::number(n), SentCommand{Cmd::Dele, n}};
}

bool DeleteJob::actionReplied(SessionPort &, const SentCommand &sent, Reply &reply, SessionOutcome &)
{
    if (sent.cmd != Cmd::Dele || m_replied >= m_sentTargets.size())
        return true;
    const qsizetype target = m_sentTargets[m_replied++];
    if (reply.ok) {
        m_deleted[target] = true;
    } else if (!m_actionsStopped) {
        m_actionsStopped = true;
        m_error = serverWords(reply);
    }
    return true;
}

void DeleteJob::commit(SessionPort &port, SessionOutcome &outcome)
{
    outcome.gone += m_gone;
    outcome.deleted = int(m_deleted.count(true));
    if (!m_error.isEmpty())
        outcome.error = m_error;
    if (m_recorded && m_actionsSent == 0)
        port.runJournal()->withdraw(settings::AccountIdentity::of(port.account()));
    else if (m_recorded && !port.runJournal()->confirm(settings::AccountIdentity::of(port.account()), m_deleted))
        outcome.mustTell = QStringLiteral("ゴミメールの記録を直せなかったぜ。次のチェックでもう一度確かめるぜ");
    m_recorded = false;
    if (m_recordFailed)
        outcome.mustTell = kNotRecorded;
}

void DeleteJob::abandon(SessionPort &port, SessionOutcome &outcome)
{
    outcome.gone += m_gone;
    if (m_recorded && m_actionsSent == 0)
        port.runJournal()->withdraw(settings::AccountIdentity::of(port.account()));
    m_recorded = false;
    if (m_recordFailed)
        outcome.mustTell = kNotRecorded;
}

} // namespace pop3
