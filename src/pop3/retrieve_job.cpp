// The retrieve run's session after the marked messages are located (marked_job.cpp):
//   receiving -> a plain-text body made as its lines come (streamed_body.h)
//   RETR      -> the body so made, else the response, kept; the next RETR (a window of them
//                when pipelining)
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
    // Whatever this reply is, the stream was for it: the next one starts its own.
    const std::unique_ptr<StreamedBody> stream = std::move(m_stream);
    if (sent.cmd != Cmd::Retr || m_replied >= m_sentTargets.size())
        return true;
    const Target &t = m_targets[m_sentTargets[m_replied++]];
    if (!reply.ok) {
        outcome.error = serverWords(reply);
        return false;
    }
    std::unique_ptr<QString> body = stream ? stream->finish(reply.text) : nullptr;
    if (body)
        m_retrieved.push_back({t.row, QByteArray(), std::move(body)});
    else
        m_retrieved.push_back({t.row, std::move(reply.text), nullptr});
    reply = Reply();
    return true;
}

void RetrieveJob::receiving(SessionPort &port, const SentCommand &sent, QByteArrayView replySoFar)
{
    // The log keeps the response itself, so a logged session makes its bodies at the end.
    if (sent.cmd != Cmd::Retr || port.logging())
        return;
    if (!m_stream)
        m_stream = std::make_unique<StreamedBody>();
    m_stream->feed(replySoFar);
}

void RetrieveJob::commit(SessionPort &port, SessionOutcome &outcome)
{
    outcome.gone += m_gone;
    MailTable &table = port.table();
    const int a = port.accountNumber();
    const settings::AccountIdentity id = settings::AccountIdentity::of(port.account());
    for (Retrieved &r : m_retrieved) {
        if (!table.contains(r.row, a) || table.entry(r.row, a).identity != id)
            continue;
        if (r.body) {
            setPlainBody(table.entry(r.row, a), std::move(*r.body));
            r.body.reset();
            continue;
        }
        QByteArray &response = r.response;
        // Unlogged, the response is given up while its body is made: a large one is never
        // held twice, as bytes and as text.
        const bool logged = port.logging();
        subListSet2(table.entry(r.row, a), response, logged ? KeepResponse::Shortened : KeepResponse::Nothing);
        if (logged)
            port.log(responseLogText(response) + QStringLiteral("\r\n"));
        response = QByteArray();
    }
    m_retrieved.clear();
    table.rowsChanged(a);
}

void RetrieveJob::abandon(SessionPort &, SessionOutcome &outcome)
{
    outcome.gone += m_gone;
    m_retrieved.clear();
    m_stream.reset();
}

} // namespace pop3
