#pragma once
// The check engine over the scripted fake server, for the keyring tests: an account whose
// password lives in the keyring ("Pwkeyring" 1, "Passw" empty).

#include "pop3/engine_fixture.h"

#include "fake_pop3_server.h"
#include "mail_builder.h"
#include "settings/settings_store.h"

#include <QFile>

namespace keyringtest {

class KeyringEngineTest : public pop3test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        server.messages = testsupport::numberedMails(1);
        engine->options.Option8value = 1;
        engine->secrets().setKeyringLimit(std::chrono::seconds(20));
    }
    void addKeyringAccount(const QString &user = QStringLiteral("alice"))
    {
        server.user = user.toLatin1();
        addAccount(1, server.port(), user, QString());
        settings::Account a = settings::loadadata(1);
        a.Pwkeyring = 1;
        settings::saveadata(1, a);
    }
    bool storeFileHas(const QByteArray &text) const
    {
        QFile f(settings::storeFilePath());
        return f.open(QIODevice::ReadOnly) && f.readAll().contains(text);
    }
    // The check failed for want of the password, the user was told why, and the server heard
    // nothing but CAPA and QUIT.
    void expectToldNoSecret(const QString &why)
    {
        ASSERT_EQ(host.failures.size(), 1);
        EXPECT_EQ(host.failures[0].kind, pop3::CheckFailure::NoSecret);
        EXPECT_TRUE(host.failures[0].detail.contains(why)) << host.failures[0].detail.toStdString();
        EXPECT_EQ(shownTexts(), QStringList({host.failures[0].detail}));
        EXPECT_EQ(texts(server.commands), QStringList({"CAPA", "QUIT"}));
        EXPECT_EQ(table.check(1).mailCount, 0);
    }

    testsupport::FakePop3Server server;
};

} // namespace keyringtest
