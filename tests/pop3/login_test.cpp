// The login against the scripted fake server: what the checker sends for what the server
// offers, and every way a server may bend a SASL exchange, checked on the wire. Dovecot's side
// of the real mechanisms is in dovecot/engine_login_test.cpp.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;

namespace {

// The same fixed timestamp serves as the CRAM-MD5 challenge the scripted server sends and as the
// APOP timestamp in a greeting, so the helpers below can work out the one right answer without the
// engine.
const QByteArray kChallenge = "<1896.697170952@fake.example>";

// What a client that knows alice's password answers to kChallenge (RFC 2195), and the APOP
// digest of RFC 1939, worked out here on their own.
QByteArray cramAnswer(const QByteArray &password)
{
    // The answer is the user name, a space and the hex HMAC-MD5 of the challenge keyed by the
    // password, all base64-encoded; the user is fixed to alice, so the account the fixture adds
    // must log in as alice for the scripted server to accept it.
    return ("alice " + QMessageAuthenticationCode::hash(kChallenge, password, QCryptographicHash::Md5).toHex()).toBase64();
}
// The digest is the hex MD5 of the timestamp followed by the password; the apop script accepts
// only "APOP alice " followed by exactly this value.
QByteArray apopDigest(const QByteArray &password)
{
    return QCryptographicHash::hash(kChallenge + password, QCryptographicHash::Md5).toHex();
}

// Each test gets one account pointed at a fake server holding one message, so a login that went
// through shows up as a mail count of 1 on account 1.
class LoginTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = testsupport::numberedMails(1);
        engine->options.Option8value = 1;
        addAccount(1, server.port());
    }
    // The commands of the first connection, up to its end.
    QStringList commands() const { return texts(server.commands); }

    FakePop3Server server;
};

TEST_F(LoginTest, WhatTheServerOffersDecidesTheLogin)
{
    using Script = std::function<std::optional<FakeReply>(const QByteArray &)>;
    // A CRAM-MD5 server that checks the answer as a real one would.
    const Script cram = [](const QByteArray &command) -> std::optional<FakeReply> {
        // The challenge goes out base64-encoded in a "+ " continuation, and every other AUTH, USER
        // or APOP is refused, so a case only passes if the engine picked CRAM-MD5 itself.
        if (command == "AUTH CRAM-MD5")
            return FakeReply::line("+ " + kChallenge.toBase64() + "\r\n");
        if (command.startsWith("AUTH") || command.startsWith("USER") || command.startsWith("APOP"))
            return FakeReply::line("-ERR not that\r\n");
        // A line longer than 20 bytes with no blank can only be the base64 answer: the right one
        // for "secret" gets +OK, any other gets an [AUTH] error, so a wrong digest ends in a
        // failed check rather than a pass.
        if (command.size() > 20 && !command.contains(' '))
            return FakeReply::line(command == cramAnswer("secret") ? "+OK welcome\r\n" : "-ERR [AUTH] nope\r\n");
        return std::nullopt;
    };
    const Script apop = [](const QByteArray &command) -> std::optional<FakeReply> {
        if (command.startsWith("APOP"))
            return FakeReply::line(command == "APOP alice " + apopDigest("secret") ? "+OK\r\n" : "-ERR [AUTH] no\r\n");
        return std::nullopt;
    };
    struct Case {
        const char *name;
        QList<QByteArray> capabilities;
        QByteArray greeting;
        Script script;
        // The engine sends CAPA again after logging in, so the login is exactly the commands
        // between the first and the second CAPA.
        QStringList login; // what goes out between the first CAPA and the listing's CAPA
    };
    // Together the rows fix an order: CRAM-MD5 over APOP over USER/PASS; SASL PLAIN alone still
    // means USER/PASS; a server that answers no capabilities is still logged into.
    const Case cases[] = {
        {"CRAM-MD5 rather than clear text", {"UIDL", "SASL PLAIN CRAM-MD5 LOGIN"}, "+OK ready\r\n", cram,
         {"AUTH CRAM-MD5", QString::fromLatin1(cramAnswer("secret"))}},
        {"APOP when the greeting has a timestamp", {"UIDL"}, "+OK ready " + kChallenge + "\r\n", apop,
         {"APOP alice " + QString::fromLatin1(apopDigest("secret"))}},
        {"CRAM-MD5 before APOP", {"SASL CRAM-MD5"}, "+OK ready " + kChallenge + "\r\n", cram,
         {"AUTH CRAM-MD5", QString::fromLatin1(cramAnswer("secret"))}},
        {"PLAIN alone is clear text: USER/PASS as always", {"SASL PLAIN"}, "+OK ready\r\n", nullptr,
         {"USER alice", "PASS secret"}},
        {"a server without CAPA", {}, "+OK ready\r\n", nullptr, {"USER alice", "PASS secret"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The server's command list, the failures and the rows of account 1 are cleared, so each
        // case's count and wire reflect its own check only.
        server.commands.clear();
        host.failures.clear();
        table.dropRows(1);
        server.capabilities = c.capabilities;
        server.greeting = FakeReply::line(c.greeting);
        server.script = c.script;
        ASSERT_TRUE(check());
        EXPECT_TRUE(host.failures.isEmpty()) << host.failures.value(0).detail.toStdString();
        EXPECT_EQ(table.check(1).mailCount, 1);
        const QStringList sent = commands();
        // The wire must start with CAPA, hold exactly the expected login next, and then CAPA
        // again; that second CAPA shows the login was accepted and the listing began.
        ASSERT_EQ(sent.first(), QStringLiteral("CAPA"));
        EXPECT_EQ(sent.mid(1, c.login.size()), c.login);
        EXPECT_EQ(sent.value(1 + c.login.size()), QStringLiteral("CAPA"));
        // The conversation log shows the commands, never what proves the password.
        for (const QString &line : c.login.mid(c.login.first().startsWith(QLatin1String("USER")) ? 1 : 0)) {
            // The loop skips "USER alice" for clear-text logins, since the user name may be
            // logged; "AUTH CRAM-MD5" carries nothing secret either, but every answer, digest and
            // PASS line must be left out of the log.
            if (line != QLatin1String("AUTH CRAM-MD5")) {
                EXPECT_FALSE(engine->sockLog().contains(line)) << line.toStdString();
            }
        }
        // Apart from the lines above, the plain password must not appear anywhere in the
        // conversation log.
        EXPECT_FALSE(engine->sockLog().contains(QStringLiteral("secret")));
    }
}

// Each case must end in exactly one failure of the expected kind, one dialog and no listed mail,
// whatever the server did to the exchange.
TEST_F(LoginTest, ABentExchangeIsNoLogin)
{
    struct Case {
        const char *name;
        QList<QByteArray> capabilities;
        std::function<std::optional<FakeReply>(const QByteArray &)> script;
        QStringList sent;          // the whole conversation
        pop3::CheckFailure failure;
        QString detailPart;
    };
    // The engine cancels a SASL exchange by sending a lone "*", which this matcher spots.
    const auto cancelled = [](const QByteArray &command) { return command == "*"; };
    const Case cases[] = {
        // SCRAM's "+OK" is proof only after the server's signature was checked.
        {"+OK before the exchange ends", {"SASL SCRAM-SHA-256"},
         [](const QByteArray &command) -> std::optional<FakeReply> {
             // A +OK straight after AUTH comes before any server signature could be checked; the
             // expected wire has no "*" after it, only QUIT.
             if (command.startsWith("AUTH"))
                 return FakeReply::line("+OK come in\r\n");
             return std::nullopt;
         },
         {"CAPA", "AUTH SCRAM-SHA-256 *", "QUIT"}, pop3::CheckFailure::ServerRefused, QStringLiteral("信用しない")},
        {"a challenge that is no base64", {"SASL CRAM-MD5"},
         [&](const QByteArray &command) -> std::optional<FakeReply> {
             // A challenge that is not base64 makes the engine cancel with "*"; the server's -ERR
             // to the cancel is followed by QUIT.
             if (command.startsWith("AUTH"))
                 return FakeReply::line("+ %%% not base64 %%%\r\n");
             if (cancelled(command))
                 return FakeReply::line("-ERR [AUTH] cancelled\r\n");
             return std::nullopt;
         },
         {"CAPA", "AUTH CRAM-MD5", "*", "QUIT"}, pop3::CheckFailure::ServerRefused, QStringLiteral("壊れてる")},
        {"a server that goes on after the cancel", {"SASL CRAM-MD5"},
         [&](const QByteArray &command) -> std::optional<FakeReply> {
             // The server keeps sending continuations even after "*"; the expected conversation
             // ends with the cancel and no QUIT is sent.
             if (command.startsWith("AUTH") || cancelled(command))
                 return FakeReply::line("+ !!\r\n");
             return std::nullopt;
         },
         {"CAPA", "AUTH CRAM-MD5", "*"}, pop3::CheckFailure::ServerRefused, QStringLiteral("中止を聞かない")},
        {"a mailbox in use", {"SASL CRAM-MD5"},
         [&](const QByteArray &command) -> std::optional<FakeReply> {
             // An [IN-USE] refusal of AUTH is reported as ServerRefused, not as a wrong password.
             if (command.startsWith("AUTH"))
                 return FakeReply::line("-ERR [IN-USE] locked by another session\r\n");
             return std::nullopt;
         },
         {"CAPA", "AUTH CRAM-MD5", "QUIT"}, pop3::CheckFailure::ServerRefused, QStringLiteral("locked by another")},
        {"a refused answer", {"SASL CRAM-MD5"},
         [&](const QByteArray &command) -> std::optional<FakeReply> {
             // Only a refusal that follows the complete, correct answer is reported as
             // WrongPassword; the failure kind depends on where in the exchange the server said
             // no.
             if (command.startsWith("AUTH"))
                 return FakeReply::line("+ " + kChallenge.toBase64() + "\r\n");
             if (command == cramAnswer("secret"))
                 return FakeReply::line("-ERR [AUTH] Authentication failed.\r\n");
             return std::nullopt;
         },
         {"CAPA", "AUTH CRAM-MD5", QString::fromLatin1(cramAnswer("secret")), "QUIT"}, pop3::CheckFailure::WrongPassword,
         QStringLiteral("Authentication failed")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.commands.clear();
        host.failures.clear();
        dialogs.shown.clear();
        server.capabilities = c.capabilities;
        server.script = c.script;
        ASSERT_TRUE(check());
        QStringList sent = commands();
        // SCRAM's first message holds a fresh nonce: only its start is known.
        if (sent.value(1).startsWith(QLatin1String("AUTH SCRAM-SHA-256 ")))
            sent[1] = QStringLiteral("AUTH SCRAM-SHA-256 *");
        EXPECT_EQ(sent, c.sent);
        // ASSERT here stops the case before indexing failures[0] when no failure was recorded.
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].kind, c.failure);
        EXPECT_TRUE(host.failures[0].detail.contains(c.detailPart)) << host.failures[0].detail.toStdString();
        EXPECT_EQ(dialogs.shown.size(), 1);
        // A failed login lists nothing for the account.
        EXPECT_EQ(table.check(1).mailCount, 0);
    }
}

} // namespace
