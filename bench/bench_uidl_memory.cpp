// The memory of a check whose UIDL reply has 3,000,000 lines (45 MB, under the reply bound):
// the bytes go through the reply reader in receives of 64 KiB and the mailbox session's listing
// step and check job, as from a socket, with the server's side scripted in this process (its
// reply is built before the peak is measured). Target: the peak over the resident size before
// the check under 200 MB, and the memory given back after it.
//
//   build/bench/bench_uidl_memory

#include "pop3/check_job.h"
#include "pop3/mail_table.h"
#include "pop3/mailbox_session.h"
#include "pop3/reply_reader.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kLines = 3000000;

long kib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The server's side: a reply for each command, framed by the same reader the engine uses.
class ScriptedPort : public pop3::SessionPort {
public:
    ScriptedPort(pop3::MailTable &table, const QByteArray &uidl) : m_table(table), m_uidl(uidl)
    {
        m_account.Aname = QStringLiteral("Bench");
        m_account.Hname = QStringLiteral("127.0.0.1");
        m_account.Uname = QStringLiteral("alice");
        m_account.Passw = QStringLiteral("secret");
    }
    const settings::Account &account() const override { return m_account; }
    int accountNumber() const override { return 1; }
    pop3::MailTable &table() override { return m_table; }
    bool recheck() const override { return false; }
    void send(const QByteArray &line, pop3::SentCommand sent) override
    {
        m_sent.append(sent);
        m_toAnswer.append(line);
        m_reader.expect(pop3::replyShape(sent.cmd));
    }
    bool flush() override { return true; }
    void startTls() override {}
    // The bench account logs in with its stored password: no keyring, no token.
    void fetchSecret(pop3::SecretKind) override {}
    void close() override {}
    bool logging() const override { return false; }
    void log(const QString &) override {}
    pop3::DeletionLog *runJournal() override { return nullptr; }
    pop3::DeletionLog *settlingJournal() override { return nullptr; }
    void sessionEnded(const pop3::SessionOutcome &outcome) override { committed = outcome.committed; }

    // Answers every command sent until the session ends.
    void serve(pop3::MailboxSession &session)
    {
        m_reader.expect(pop3::ReplyReader::Shape::Line);
        m_sent.prepend(pop3::SentCommand{pop3::Cmd::Greeting});
        feed(session, "+OK ready\r\n");
        while (session.running() && !m_toAnswer.isEmpty()) {
            const QByteArray line = m_toAnswer.takeFirst();
            if (line == "QUIT") {
                feed(session, "+OK bye\r\n");
                session.handle(pop3::SessionEvent(pop3::SessionEvent::Kind::ServerClosed));
            } else if (line == "CAPA") {
                feed(session, "+OK\r\nUIDL\r\nPIPELINING\r\n.\r\n");
            } else if (line == "STAT") {
                feed(session, "+OK " + QByteArray::number(kLines) + " 123456789\r\n");
            } else if (line == "UIDL") {
                // The server's bytes in the receives a socket would give.
                for (qsizetype at = 0; at < m_uidl.size(); at += 65536)
                    feed(session, QByteArrayView(m_uidl).sliced(at, qMin<qsizetype>(65536, m_uidl.size() - at)));
            } else if (line.startsWith("TOP")) {
                feed(session, "-ERR TOP not here\r\n");
            } else {
                feed(session, "+OK\r\n");
            }
        }
    }

    bool committed = false;

private:
    void feed(pop3::MailboxSession &session, QByteArrayView bytes)
    {
        m_reader.feed(bytes);
        while (m_reader.hasReply() && !m_sent.isEmpty()) {
            pop3::Reply reply = m_reader.takeReply();
            const pop3::SentCommand sent = m_sent.takeFirst();
            pop3::SessionEvent event(pop3::SessionEvent::Kind::Replied);
            event.sent = &sent;
            event.reply = &reply;
            session.handle(event);
        }
    }

    pop3::MailTable &m_table;
    const QByteArray &m_uidl;
    settings::Account m_account;
    pop3::ReplyReader m_reader;
    QList<pop3::SentCommand> m_sent;  // replies awaited, in order
    QList<QByteArray> m_toAnswer;     // commands the script has not answered yet
};

void BM_Uidl3MillionLines(benchmark::State &state)
{
    QByteArray uidl = "+OK\r\n";
    uidl.reserve(qsizetype(kLines) * 16 + 8);
    for (int n = 1; n <= kLines; ++n)
        uidl += QByteArray::number(n) + ' ' + QByteArray::number(0x10000000 + n, 16) + "\r\n";
    uidl += ".\r\n";
    double peakMiB = 0, afterMiB = 0;
    int rows = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const long before = kib("VmRSS:");
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5"); // a new peak from here
        clear.close();
        {
            pop3::MailTable table;
            table.create(1);
            ScriptedPort port(table, uidl);
            pop3::MailboxSession session(port);
            session.begin(std::make_unique<pop3::CheckJob>());
            port.serve(session);
            rows = table.check(1).mailCount;
            if (!port.committed)
                state.SkipWithError("the check did not go through");
            peakMiB = double(kib("VmHWM:") - before) / 1024;
        }
        malloc_trim(0);
        afterMiB = double(kib("VmRSS:") - before) / 1024;
    }
    state.counters["uidl_MB"] = double(uidl.size()) / 1e6;
    state.counters["peak_over_before_MiB"] = peakMiB;
    state.counters["kept_after_MiB"] = afterMiB;
    state.counters["rows"] = rows;
}

BENCHMARK(BM_Uidl3MillionLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
