// The logon of an account that asks for TLS, against the scripted fake server, which speaks
// only plain text: whatever goes wrong before TLS is up, nothing but "STLS" reaches the wire,
// and the check goes on with the next account.

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"

using pop3test::EngineTest;
using testsupport::FakePop3Server;
using testsupport::FakeReply;

namespace {

class TlsLogonTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = testsupport::numberedMails(2);
        engine->options.Option8value = 1;
    }
    void addTlsAccount(int n, qint16 tls)
    {
        addAccount(n, server.port());
        settings::Account a = settings::loadadata(n);
        a.Tls = tls;
        settings::saveadata(n, a);
    }
    QStringList commandsBeforeUser() const
    {
        QStringList out;
        for (const QByteArray &c : server.commands) {
            if (c.startsWith("USER"))
                break;
            out.append(QString::fromLatin1(c));
        }
        return out;
    }

    FakePop3Server server;
};

TEST_F(TlsLogonTest, NoTlsMeansNoFallbackToPlainText)
{
    struct Case {
        const char *name;
        qint16 tls;
        std::optional<FakeReply> stlsReply; // nullopt: the server's default answer
        QString textStart;
    };
    const Case cases[] = {
        {"STLS refused", 2, FakeReply::line("-ERR unknown command\r\n"),
         QStringLiteral("STARTTLSを受け付けてもらえなかったぜ: -ERR unknown command")},
        // No status at all: the replies are out of step, the connection ends at once.
        {"STLS answered with anything else", 2, FakeReply::line("* what\r\n"),
         QStringLiteral("サーバの返事がおかしいので話をやめたぜ")},
        {"STLS accepted by a server that cannot do TLS", 2, FakeReply{{"+OK go ahead\r\n", "-ERR no TLS here\r\n"}, false},
         QStringLiteral("TLSで接続できなかったぜ: ")},
        {"STLS accepted in two pieces by a server that cannot do TLS", 2,
         FakeReply{{"+O", "K go ahead\r\n"}, true}, QStringLiteral("TLSで接続できなかったぜ: ")},
        {"POP3S against a plain server", 1, std::nullopt, QStringLiteral("TLSで接続できなかったぜ: ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.commands.clear();
        dialogs.shown.clear();
        server.script = [&](const QByteArray &command) -> std::optional<FakeReply> {
            if (command == "STLS" && c.stlsReply)
                return *c.stlsReply;
            return std::nullopt;
        };
        // Account 1 asks for TLS; account 2 on the same server is plain and still checked.
        addTlsAccount(1, c.tls);
        addAccount(2, server.port());
        ASSERT_TRUE(check());

        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts().first().startsWith(c.textStart)) << shownTexts().first().toStdString();
        // Nothing after the STLS of account 1: no CAPA, no USER, no PASS, not even QUIT (the
        // CAPA is account 2's).
        EXPECT_EQ(commandsBeforeUser(), c.tls == 2 ? QStringList({"STLS", "CAPA"}) : QStringList({"CAPA"}));
        EXPECT_EQ(server.commands.count("USER alice"), 1) << "only account 2 logs in";
        EXPECT_EQ(table.check(2).mailCount, 2);
        EXPECT_FALSE(engine->sockLog().contains(QStringLiteral("secret")));
        EXPECT_FALSE(engine->sockLog().contains(QStringLiteral("TLS: ")));
        table.dropRows(2);
    }
}

TEST_F(TlsLogonTest, HandshakeThatNeverEndsIsGivenUpByTheTimeup)
{
    FakePop3Server second;
    second.messages = testsupport::numberedMails(1);
    server.greeting = FakeReply::silence(); // the TLS hello goes unanswered
    addTlsAccount(1, 1);
    addAccount(2, second.port());
    engine->checkmail(1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return engine->sockTag() == pop3::SockTag::SockSecuring; }));
    EXPECT_EQ(engine->sessionState(), pop3::SessionState::Greeting);
    EXPECT_EQ(socket->tlsPeers.size(), 1);
    EXPECT_EQ(socket->tlsPeers.first().hostName, QStringLiteral("127.0.0.1"));

    engine->timeuptimer.fire();
    EXPECT_EQ(engine->sessionState(), pop3::SessionState::Abandoned);
    ASSERT_TRUE(run([&] { return host.checkEnds == 1; }));
    EXPECT_EQ(table.check(2).mailCount, 1);
    for (const QByteArray &command : server.commands)
        EXPECT_FALSE(command.startsWith("QUIT") || command.startsWith("USER")) << command.toStdString();
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace
