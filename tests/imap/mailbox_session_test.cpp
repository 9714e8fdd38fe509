// The session against the scripted fake server: the faults a hostile or broken server can
// show, and the commands a removal may and may not send.

#include "fake_imap_server.h"
#include "imap/session_runner.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <gtest/gtest.h>

#include <utility>

using namespace imap;
using imaptest::imapAccount;
using imaptest::rowsFor;
using imaptest::runSession;
using testsupport::FakeImapReply;
using testsupport::FakeImapServer;

namespace {

QByteArray message(int n)
{
    return "From: s" + QByteArray::number(n) + "@example.jp\r\nSubject: m" + QByteArray::number(n)
        + "\r\n\r\nbody " + QByteArray::number(n) + "\r\n";
}

class ImapSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 1; n <= 3; ++n)
            server.messages.insert(quint32(n * 10), message(n));
        account = imapAccount(server.port());
    }

    bool sent(const QByteArray &prefix) const
    {
        for (const QByteArray &c : server.commands)
            if (c.startsWith(prefix))
                return true;
        return false;
    }

    FakeImapServer server;
    settings::Account account;
};

TEST_F(ImapSessionTest, CheckListsTheFolderWithPeeksOnly)
{
    server.messages.insert(40, "Subject: " + QByteArray(20000, 'y') + "\r\n\r\nlong\r\n");
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    ASSERT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_EQ(rows.rows().keys(), (QList<Uid>{10, 20, 30, 40}));
    EXPECT_EQ(rows.rows()[40].subjectText.size(), MailboxSession::kMaxFieldChars);
    EXPECT_EQ(rows.rows()[20].subjectText, QStringLiteral("m2"));
    EXPECT_TRUE(sent("EXAMINE \"INBOX\""));
    EXPECT_FALSE(sent("SELECT"));
    for (const QByteArray &c : server.commands) {
        if (c.contains("FETCH")) {
            EXPECT_TRUE(c.contains("BODY.PEEK[HEADER]") && !c.contains("BODY[")) << c.constData();
        }
    }
}

// Each row: what the server does at one command, and how the session must end. A failed
// check commits nothing: the rows held before stay as they were.
TEST_F(ImapSessionTest, HostileRepliesEndTheSessionAndKeepTheRows)
{
    struct Case {
        const char *what;
        QByteArray at; // the command (without tag) the fault answers
        std::function<FakeImapReply(const QByteArray &tag)> reply;
        Failure failure;
    };
    const QList<Case> cases = {
        {"literal claims more than comes, then close", "UID FETCH",
         [](const QByteArray &) { return FakeImapReply::close("* 1 FETCH (UID 10 BODY[HEADER] {100000}\r\nFrom: x\r\n"); },
         Failure::Closed},
        {"literal beyond the bound", "UID FETCH",
         [](const QByteArray &) { return FakeImapReply::text("* 1 FETCH (UID 10 BODY[HEADER] {4000000000}\r\nab"); },
         Failure::ProtocolFault},
        {"BYE in the middle of a fetch", "UID FETCH",
         [](const QByteArray &) { return FakeImapReply::text("* 1 FETCH (UID 10)\r\n* BYE going down\r\n"); },
         Failure::ServerBye},
        {"a tag never sent", "UID SEARCH",
         [](const QByteArray &) { return FakeImapReply::text("* SEARCH 10\r\nzz9 OK done\r\n"); },
         Failure::ProtocolFault},
        {"no UIDVALIDITY", "EXAMINE",
         [](const QByteArray &tag) { return FakeImapReply::text("* 3 EXISTS\r\n" + tag + " OK\r\n"); },
         Failure::ProtocolFault},
        {"folder refused", "EXAMINE",
         [](const QByteArray &tag) { return FakeImapReply::text(tag + " NO [NONEXISTENT] no such folder\r\n"); },
         Failure::FolderRefused},
        {"more UIDs than a session takes", "UID SEARCH",
         [](const QByteArray &tag) { return FakeImapReply::text("* SEARCH" + QByteArray(" 7").repeated(MailboxSession::kMaxRows + 1) + "\r\n" + tag + " OK\r\n"); },
         Failure::TooManyMessages},
        {"silence then close", "UID SEARCH", [](const QByteArray &) { return FakeImapReply::close(); }, Failure::Closed},
        {"a line that never ends", "UID FETCH",
         [](const QByteArray &) { return FakeImapReply::text("* 1 FETCH (UID 10 " + QByteArray(5 * 1024 * 1024, 'x')); },
         Failure::ProtocolFault},
    };
    MailboxRows rows = rowsFor(account);
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    server.messages.insert(40, message(4));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
            if (line.startsWith(c.at))
                return c.reply(tag);
            return std::nullopt;
        };
        const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
        EXPECT_EQ(run.state, MailboxSession::State::Abandoned);
        EXPECT_EQ(run.failure, c.failure) << run.text.toStdString();
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(rows.rows().keys(), (QList<Uid>{10, 20, 30}));
    }
}

// Untagged replies the session did not ask for change nothing it does: a FETCH for a UID not
// asked for never becomes a row, a stray SEARCH or EXISTS is no listing.
TEST_F(ImapSessionTest, UntaggedRepliesInOddPlacesAreNoRows)
{
    server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
        if (line.startsWith("LOGIN"))
            return FakeImapReply::text("* 1 FETCH (UID 77 BODY[HEADER] {13}\r\nSubject: x\r\n\r\n)\r\n+ more?\r\n"
                                       + tag + " OK in\r\n");
        if (line.startsWith("UID FETCH")) {
            FakeImapReply r = server.defaultReply(tag, line);
            r.chunks.prepend("* SEARCH 99 100\r\n* 9 EXISTS\r\n* XYZZY (odd\r\n"
                             "* 4 FETCH (UID 99 BODY[HEADER] {14}\r\nSubject: xx\r\n\r\n)\r\n");
            return r;
        }
        return std::nullopt;
    };
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    ASSERT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_EQ(rows.rows().keys(), (QList<Uid>{10, 20, 30}));
}

TEST_F(ImapSessionTest, PasswordIsNeverSentWhereTheServerRefusesPlainLogin)
{
    server.capabilities = {"IMAP4rev1", "LOGINDISABLED"};
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.failure, Failure::PlainLogin);
    EXPECT_FALSE(sent("LOGIN"));

    // A password with a line end could smuggle in a command: never sent either.
    server.capabilities = {"IMAP4rev1"};
    server.commands.clear();
    account.Passw = QStringLiteral("x\r\nA1 DELETE INBOX");
    EXPECT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).failure, Failure::Unsendable);
    EXPECT_FALSE(sent("LOGIN"));
}

// A server that offers CRAM-MD5 gets it, not LOGIN; it checks the answer as a real one would.
// One that says OK before the exchange could have ended (SCRAM's signature unseen) is not
// believed, and a broken challenge is cancelled with "*".
TEST_F(ImapSessionTest, TheLoginIsTheStrongestOffered)
{
    const QByteArray challenge = "<1896.697170952@fake.example>";
    const QByteArray answer = ("alice " + QMessageAuthenticationCode::hash(challenge, "secret", QCryptographicHash::Md5).toHex()).toBase64();
    struct Case {
        const char *name;
        QList<QByteArray> capabilities;
        QByteArray firstReply;  // to AUTHENTICATE; "<tag>" stands for its tag
        QByteArray secondReply; // to the next line the client sends
        QList<QByteArray> sent; // the login's lines (tags dropped: an answer line is all "tag")
        Failure failure;
    };
    const Case cases[] = {
        {"CRAM-MD5", {"IMAP4rev1", "AUTH=PLAIN", "AUTH=CRAM-MD5"}, "+ " + challenge.toBase64() + "\r\n",
         "<tag> OK logged in\r\n", {"AUTHENTICATE CRAM-MD5", ""}, Failure::None},
        {"OK too early", {"IMAP4rev1", "AUTH=SCRAM-SHA-256", "SASL-IR"}, "<tag> OK come in\r\n", {},
         {"AUTHENTICATE SCRAM-SHA-256 *"}, Failure::ProtocolFault},
        {"broken challenge", {"IMAP4rev1", "AUTH=CRAM-MD5"}, "+ %%%\r\n", "<tag> NO cancelled\r\n",
         {"AUTHENTICATE CRAM-MD5", ""}, Failure::LoginRefused},
        {"refused", {"IMAP4rev1", "AUTH=CRAM-MD5"}, "+ " + challenge.toBase64() + "\r\n",
         "<tag> NO [AUTHENTICATIONFAILED] no\r\n", {"AUTHENTICATE CRAM-MD5", ""}, Failure::LoginRefused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.commands.clear();
        server.capabilities = c.capabilities;
        QByteArray authTag;
        QList<QByteArray> answers; // what the client sent inside the exchange
        server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
            if (line.startsWith("AUTHENTICATE")) {
                authTag = tag;
                return FakeImapReply::text(QByteArray(c.firstReply).replace("<tag>", tag));
            }
            if (!authTag.isEmpty()) {
                answers.append(tag);
                QByteArray reply = c.secondReply;
                if (c.failure == Failure::None && tag != answer)
                    reply = "<tag> NO wrong answer\r\n";
                return FakeImapReply::text(reply.replace("<tag>", std::exchange(authTag, QByteArray())));
            }
            return std::nullopt;
        };
        MailboxRows rows = rowsFor(account);
        const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
        EXPECT_EQ(run.failure, c.failure) << run.text.toStdString();
        EXPECT_FALSE(sent("LOGIN"));
        QList<QByteArray> login = server.commands.mid(server.commands.indexOf("CAPABILITY") + 1, c.sent.size());
        if (login.value(0).startsWith("AUTHENTICATE SCRAM-SHA-256 "))
            login[0] = "AUTHENTICATE SCRAM-SHA-256 *"; // a fresh nonce each time
        EXPECT_EQ(login, c.sent);
        if (c.failure == Failure::None) {
            EXPECT_EQ(answers, QList<QByteArray>{answer});
            EXPECT_EQ(rows.rows().size(), 3);
        } else {
            EXPECT_FALSE(sent("EXAMINE"));
        }
        if (QByteArray(c.name) == "broken challenge") {
            EXPECT_EQ(answers, QList<QByteArray>{"*"});
        }
    }
}

// Asking for clear text where the server offers better is refused before the password goes.
TEST_F(ImapSessionTest, NoClearTextWhenBetterIsOffered)
{
    server.capabilities = {"IMAP4rev1", "AUTH=CRAM-MD5"};
    account.Authmech = 6; // USER/PASS, that is LOGIN
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.failure, Failure::NoSafeLogin);
    EXPECT_TRUE(run.text.contains(QStringLiteral("パスワードがそのまま流れる"))) << run.text.toStdString();
    EXPECT_FALSE(sent("LOGIN"));
    EXPECT_FALSE(sent("AUTHENTICATE"));
}

// Without LITERAL+ a password outside ASCII goes as a synchronizing literal: its bytes only
// after the server's "+".
TEST_F(ImapSessionTest, NonAsciiPasswordWaitsForTheServersGoAhead)
{
    server.capabilities = {"IMAP4rev1"};
    account.Passw = QStringLiteral("ぱす");
    QByteArray login;
    server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
        if (!line.startsWith("LOGIN"))
            return std::nullopt;
        login = line;
        return FakeImapReply::text(tag + " OK in\r\n");
    };
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_EQ(login, "LOGIN \"alice\" {6}\r\n" + QStringLiteral("ぱす").toUtf8());
}

// PREAUTH: no LOGIN on a plain account; an account that asks for STARTTLS cannot have it any
// more and does not go on in plain text.
TEST_F(ImapSessionTest, PreauthenticatedGreeting)
{
    server.greeting = "* PREAUTH [CAPABILITY IMAP4rev1] welcome back\r\n";
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
    EXPECT_EQ(rows.rows().size(), 3);
    EXPECT_FALSE(sent("LOGIN"));

    account.Tls = 2;
    server.commands.clear();
    MailboxRows tlsRows = rowsFor(account);
    EXPECT_EQ(runSession(account, tlsRows, {SessionTask::Kind::Check, {}}).failure, Failure::PlainLogin);
    EXPECT_FALSE(sent("EXAMINE"));
}

TEST_F(ImapSessionTest, PlainTextAfterTheStartTlsReplyEndsTheConnection)
{
    account.Tls = 2;
    server.script = [](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
        if (line == "STARTTLS")
            return FakeImapReply::text(tag + " OK begin TLS\r\n* OK [CAPABILITY IMAP4rev1] injected\r\n");
        return std::nullopt;
    };
    MailboxRows rows = rowsFor(account);
    const auto run = runSession(account, rows, {SessionTask::Kind::Check, {}});
    EXPECT_EQ(run.state, MailboxSession::State::Abandoned);
    EXPECT_EQ(run.failure, Failure::Tls);
    EXPECT_FALSE(sent("LOGIN"));

    // Refused STARTTLS: no plain fallback.
    server.script = nullptr;
    server.commands.clear();
    EXPECT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).failure, Failure::Tls);
    EXPECT_FALSE(sent("LOGIN"));
}

// What a removal sends by what the server offers; never a plain EXPUNGE.
TEST_F(ImapSessionTest, RemovalFollowsTheServersCapabilities)
{
    struct Case {
        const char *what;
        QList<QByteArray> caps;
        QList<QByteArray> commands; // the commands after the SELECT's search, in order
        bool flaggedOnly;
    };
    const QList<Case> cases = {
        {"MOVE", {"IMAP4rev1", "UIDPLUS", "MOVE", "SPECIAL-USE"}, {"UID MOVE 10,30 \"Trash\""}, false},
        {"COPY and UID EXPUNGE", {"IMAP4rev1", "UIDPLUS", "SPECIAL-USE"},
         {"UID COPY 10,30 \"Trash\"", "UID STORE 10,30 +FLAGS.SILENT (\\Deleted)", "UID EXPUNGE 10,30"}, false},
        {"no special-use folder", {"IMAP4rev1", "UIDPLUS", "MOVE"},
         {"UID STORE 10,30 +FLAGS.SILENT (\\Deleted)", "UID EXPUNGE 10,30"}, false},
        {"neither UIDPLUS nor MOVE", {"IMAP4rev1"}, {"UID STORE 10,30 +FLAGS.SILENT (\\Deleted)"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.messages.clear();
        for (int n = 1; n <= 3; ++n)
            server.messages.insert(quint32(n * 10), message(n));
        server.capabilities = c.caps;
        MailboxRows rows = rowsFor(account);
        ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
        server.commands.clear();
        const auto run = runSession(account, rows, {SessionTask::Kind::Delete, {30, 10, 55}});
        ASSERT_EQ(run.state, MailboxSession::State::Committed) << run.text.toStdString();
        EXPECT_EQ(run.flaggedOnly, c.flaggedOnly);
        const qsizetype search = server.commands.indexOf("UID SEARCH UNDELETED");
        ASSERT_GE(search, 0);
        EXPECT_EQ(server.commands.mid(search + 1, c.commands.size()), c.commands);
        EXPECT_EQ(server.commands.last(), "LOGOUT");
        EXPECT_FALSE(server.commands.contains("EXPUNGE"));
        EXPECT_EQ(rows.lastRemoved(), (QList<Uid>{10, 30})) << "55 was never there";
        EXPECT_EQ(rows.rows().keys(), c.flaggedOnly ? (QList<Uid>{10, 20, 30}) : QList<Uid>{20});
    }
}

// The server's OK is what confirms a removal: a BYE or a NO before it leaves the UIDs
// announced but not removed, so nothing may record them as deleted.
TEST_F(ImapSessionTest, RemovalIsConfirmedOnlyByTheServersOk)
{
    MailboxRows rows = rowsFor(account);
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Check, {}}).state, MailboxSession::State::Committed);
    for (const QByteArray &answer : {QByteArray("* BYE shutting down\r\n"), QByteArray(" NO [OVERQUOTA] no room\r\n")}) {
        SCOPED_TRACE(answer.constData());
        server.script = [&](const QByteArray &tag, const QByteArray &line) -> std::optional<FakeImapReply> {
            if (line.startsWith("UID MOVE"))
                return FakeImapReply::text(answer.startsWith('*') ? answer : tag + answer);
            return std::nullopt;
        };
        const auto run = runSession(account, rows, {SessionTask::Kind::Alchemy, {20}});
        EXPECT_EQ(run.state, MailboxSession::State::Abandoned);
        EXPECT_EQ(rows.pendingRemoval(), QList<Uid>{20});
        EXPECT_TRUE(rows.lastRemoved().isEmpty());
        EXPECT_TRUE(rows.rows().contains(20));
    }
    server.script = nullptr;
    ASSERT_EQ(runSession(account, rows, {SessionTask::Kind::Alchemy, {20}}).state, MailboxSession::State::Committed);
    EXPECT_TRUE(rows.pendingRemoval().isEmpty());
    EXPECT_EQ(rows.lastRemoved(), QList<Uid>{20});
    EXPECT_EQ(server.movedToJunk, QList<quint32>{20});
}

} // namespace
