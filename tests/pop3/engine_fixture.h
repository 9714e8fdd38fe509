#pragma once
// What the engine tests share: a recording list window and mascot, a pass-through socket that
// records every receive, a private settings store, and a runner that fires the one-second step
// timers as soon as they run instead of waiting for them.

#include "pop3/check_engine.h"
#include "qstring_printer.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include "pump.h"
#include "temp_user_dirs.h"

#include <QStringList>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace pop3test {

class RecordingHost : public pop3::EngineHost {
public:
    QString caption() const override { return m_caption; }
    void setCaption(const QString &text) override
    {
        m_caption = text;
        captions.append(text);
        if (onCaption)
            onCaption(text);
    }
    void FillMailList() override { calls.append(QStringLiteral("FillMailList")); }
    void ClearMarks() override { calls.append(QStringLiteral("ClearMarks")); }
    void SetListHeader() override { calls.append(QStringLiteral("SetListHeader")); }
    void clearMailList() override { calls.append(QStringLiteral("clearMailList")); }
    void setRetrBtEnabled(bool on) override { retrBt = on; }
    void setDelBtEnabled(bool on) override { delBt = on; }
    void setMailBoxEnabled(bool on) override { mailBox = on; }
    void setBusyPointer(bool on) override { busy = on; }
    void hideMailform() override { calls.append(QStringLiteral("hideMailform")); }
    void controlsOn() override { calls.append(QStringLiteral("controlsOn")); }
    void freezeMascot() override { calls.append(QStringLiteral("freezeMascot")); }
    void startMailArrival() override
    {
        calls.append(QStringLiteral("startMailArrival"));
        ++checkEnds;
    }
    void returnMascotToBase() override
    {
        calls.append(QStringLiteral("returnMascotToBase"));
        ++checkEnds;
    }
    void mascotAfterTimeup() override { calls.append(QStringLiteral("mascotAfterTimeup")); }
    void checkFailed(int account, pop3::CheckFailure kind, const QString &detail) override
    {
        failures.append({account, kind, detail});
    }
    void checkSucceeded(int account) override { successes.append(account); }

    struct Failure {
        int account;
        pop3::CheckFailure kind;
        QString detail;
    };
    QList<Failure> failures; // checkFailed calls, in order
    QList<int> successes;    // checkSucceeded calls, in order

    int count(const QString &call) const { return int(calls.count(call)); }

    QStringList calls;    // list and mascot calls, in order
    QStringList captions; // every caption set, in order
    std::function<void(const QString &)> onCaption; // called with each caption as it is set
    int checkEnds = 0;    // ends of a check reached
    bool retrBt = true;
    bool delBt = true;
    bool mailBox = true;
    bool busy = false;

private:
    QString m_caption = QStringLiteral("ポムク LAN");
};

// The real TCP socket, with every chunk received and every command sent kept.
class RecordingSocket : public pop3::PopSocket {
public:
    RecordingSocket() { connect(&m_real, &pop3::PopSocket::notified, this, &pop3::PopSocket::notified); }
    int create() override
    {
        ++created;
        return m_real.create();
    }
    int connectTo(quint32 address, quint16 port) override { return m_real.connectTo(address, port); }
    bool isOpen() const override { return m_real.isOpen(); }
    void close() override { m_real.close(); }
    void select(pop3::SockEvent event) override { m_real.select(event); }
    qint64 send(const QByteArray &bytes, int *code) override
    {
        // A crash of the whole process at a named point: kill -9, nothing runs after it.
        if (!killBeforeSend.isEmpty() && bytes.contains(killBeforeSend))
            std::raise(SIGKILL);
        if (!killAfterSend.isEmpty() && bytes.contains(killAfterSend)) {
            const qint64 sentBytes = m_real.send(bytes, code);
            if (sentBytes == bytes.size()) {
                copySent(bytes);
                std::raise(SIGKILL);
            }
            return sentBytes;
        }
        if (!cutAtSend.isEmpty() && bytes.contains(cutAtSend)) {
            // The line goes down just as this command would leave.
            cutAtSend.clear();
            m_real.close();
            *code = 10054;
            return -1;
        }
        sent.append(bytes);
        copySent(bytes);
        return m_real.send(bytes, code);
    }
    qint64 receive(char *buffer, qint64 maxBytes, int *code) override
    {
        qint64 n = 0;
        if (!m_held.isEmpty()) {
            n = qMin<qint64>(m_held.size(), maxBytes);
            memcpy(buffer, m_held.constData(), size_t(n));
            m_held.remove(0, n);
            *code = 0;
        } else {
            n = m_real.receive(buffer, maxBytes, code);
        }
        if (n > 0 && !cutBefore.isEmpty()) {
            // A receive ends right before the pattern, so the next one begins with it.
            const qsizetype at = QByteArrayView(buffer, n).indexOf(cutBefore, 1);
            if (at > 0) {
                m_held.prepend(QByteArray(buffer + at, n - at));
                n = at;
            }
        }
        if (!m_held.isEmpty())
            QTimer::singleShot(0, this, [this] { Q_EMIT notified(pop3::SockEvent::Read, 0); });
        if (n > 0) {
            if (keepReceived)
                received.append(QByteArray(buffer, n));
            bytesReceived += n;
        }
        return n;
    }
    void startTls(const pop3::TlsPeer &peer) override
    {
        tlsPeers.append(peer);
        m_real.startTls(peer);
    }
    QString tlsFailure() const override { return m_real.tlsFailure(); }
    QString tlsSession() const override { return m_real.tlsSession(); }
    // The authorities TLS trusts (the system's while empty).
    void setAuthorities(const QList<QSslCertificate> &authorities) { m_real.setAuthorities(authorities); }

    bool keepReceived = true; // false: only counted (a flood)
    QByteArray cutAtSend;  // the send holding this fails as a reset, once
    QByteArray killBeforeSend; // the process is killed just before the send holding this
    QByteArray killAfterSend;  // the process is killed once the send holding this went out whole
    int sentCopyFd = -1;       // every send is copied to this descriptor too (a pipe out of a child)
    QByteArray cutBefore;  // receives are cut before each occurrence
    int created = 0;
    QList<pop3::TlsPeer> tlsPeers;
    QList<QByteArray> sent;
    QList<QByteArray> received;
    qint64 bytesReceived = 0;

private:
    void copySent(const QByteArray &bytes) const
    {
        if (sentCopyFd >= 0 && ::write(sentCopyFd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            std::raise(SIGABRT);
    }

    pop3::TcpPopSocket m_real;
    QByteArray m_held; // received, not yet handed over
};

class EngineTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        TempUserDirsTest::SetUp();
        auto sock = std::make_unique<RecordingSocket>();
        socket = sock.get();
        engine = std::make_unique<pop3::CheckEngine>(table, host, dialogs, std::move(sock));
        engine->options.Option3value = 0; // error boxes on, so the tests see them
    }
    void TearDown() override
    {
        engine.reset();
        TempUserDirsTest::TearDown();
    }

    // Stores account n (the display name "Acct<n>") and makes it part of the run.
    void addAccount(int n, quint16 port, const QString &user = QStringLiteral("alice"),
                    const QString &pass = QStringLiteral("secret"), const QString &host_ = QStringLiteral("127.0.0.1"))
    {
        settings::Account a = settings::clearadata();
        a.Aname = QStringLiteral("Acct%1").arg(n);
        a.Hname = host_;
        a.Portno = qint16(port);
        a.Uname = user;
        a.Passw = pass;
        settings::saveadata(n, a);
        setAccountCount(qMax<int>(n, engine->options.accountno));
    }
    void setAccountCount(int n)
    {
        settings::writeSetting(QStringLiteral("accountno"), QString::number(n));
        engine->options.accountno = qint16(n);
        if (table.accountCount() == 0)
            table.create(n);
        else
            table.resizeAccounts(n);
    }
    void setCheckFlag(int n, qint16 check)
    {
        settings::Account a = settings::loadadata(n);
        a.Check = check;
        settings::saveadata(n, a);
    }

    // Fires a step timer (one second in the program) as soon as the conversation has let go
    // of its connection; while a reply to QUIT is still awaited the timer keeps its real second.
    void fireStepTimers()
    {
        if (engine->socket().isOpen())
            return;
        for (platform::Timer *t : {&engine->logontimer, &engine->retrtimer, &engine->deltimer})
            if (t->isEnabled())
                t->fire();
    }
    bool run(const std::function<bool()> &done, int timeoutMs = 10000)
    {
        return testsupport::pumpUntil(
            [&] {
                fireStepTimers();
                return done();
            },
            timeoutMs);
    }
    // A whole check, from checkmail to its end.
    bool check(qint16 mode = 1)
    {
        const int ends = host.checkEnds;
        engine->checkmail(mode);
        return run([&] { return host.checkEnds > ends; });
    }
    bool retrieve()
    {
        const int clears = host.count(QStringLiteral("ClearMarks"));
        engine->startRetrieve();
        return run([&] { return host.count(QStringLiteral("ClearMarks")) > clears; });
    }
    // A delete run as the alchemy starts it, up to the end of the re-check that follows.
    bool deleteMarked()
    {
        const int ends = host.checkEnds;
        engine->subReset();
        engine->deleNext();
        return run([&] { return host.checkEnds > ends; });
    }
    // The commands the server got, as text.
    static QStringList texts(const QList<QByteArray> &lines)
    {
        QStringList out;
        for (const QByteArray &l : lines)
            out.append(QString::fromLatin1(l));
        return out;
    }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const platform::MessageRequest &r : dialogs.shown)
            out.append(r.text);
        return out;
    }
    void mark(int m, int a) { table.entry(m, a).junkMark = -1; }
    // The command lines the engine sent since the last call (a pipelined batch is one send).
    QStringList sentCommands()
    {
        QStringList out;
        for (const QByteArray &bytes : socket->sent)
            for (const QByteArray &line : bytes.split('\n'))
                if (!line.isEmpty())
                    out.append(QString::fromLatin1(line.chopped(1)));
        socket->sent.clear();
        return out;
    }

    pop3::MailTable table;
    RecordingHost host;
    platform::ScriptedDialogs dialogs;
    RecordingSocket *socket = nullptr;
    std::unique_ptr<pop3::CheckEngine> engine;
};

} // namespace pop3test
