// The retrieve run's session after the marked messages are located (marked_job.cpp):
//   RETR      -> the response kept; the next RETR (a window of them when pipelining)
//   -ERR      -> the session ends as an error; no body stored
//   committed -> subListSet2 of each response into its row

#include "pop3/retrieve_job.h"

#include "pop3/header_extraction.h"
#include "pop3/session_port.h"

namespace pop3 {

SessionJob::Next RetrieveJob::located(SessionPort &)
{
    return m_targets.isEmpty() ? Next::Quit : Next::Fetch;
}

OutgoingCommand RetrieveJob::action(qsizetype target)
{
    m_sentTargets.append(target);
    const int n = m_targets[target].n;
    return OutgoingCommand{"RETR " + QByteArray::number(n), SentCommand{Cmd::Retr, n}};
}

bool RetrieveJob::actionReplied(SessionPort &, const SentCommand &sent, Reply &reply, SessionOutcome &outcome)
{
    if (sent.cmd != Cmd::Retr || m_replied >= m_sentTargets.size())
        return true;
    const Target &t = m_targets[m_sentTargets[m_replied++]];
    if (!reply.ok) {
        outcome.error = serverWords(reply);
        return false;
    }
    m_bodies.append({t.row, std::move(reply.text)});
    reply = Reply();
    return true;
}

void RetrieveJob::commit(SessionPort &port, SessionOutcome &outcome)
{
    outcome.gone += m_gone;
    MailTable &table = port.table();
    const int a = port.accountNumber();
    const settings::AccountIdentity id = settings::AccountIdentity::of(port.account());
    for (auto &[row, response] : m_bodies) {
        if (!table.contains(row, a) || table.entry(row, a).identity != id)
            continue;
        // Unlogged, the response is given up while its body is made: a large one is never
        // held twice, as bytes and as text.
        const bool logged = port.logging();
        subListSet2(table.entry(row, a), response, logged ? KeepResponse::Shortened : KeepResponse::Nothing);
        if (logged)
            port.log(responseLogText(response) + QStringLiteral("\r\n"));
        response = QByteArray();
    }
    m_bodies.clear();
    table.rowsChanged(a);
}

void RetrieveJob::abandon(SessionPort &, SessionOutcome &outcome)
{
    outcome.gone += m_gone;
    m_bodies.clear();
}

} // namespace pop3
