// The checker awake with the machine, wired as pomku wires it: logind and NetworkManager as
// python3-dbusmock plays them on a private system bus, two POP3 accounts and an IMAP one on a
// real Dovecot. A resume checks every account and opens the IMAP account's push connection
// anew; without a network nothing connects and nothing fails, the user's own check says so
// once, and the network's return checks at once.

#include "e2e_fixture.h"

#include "mail_builder.h"
#include "imap/idle_watch.h"
#include "imap/push_watches.h"
#include "platform/single_instance.h"
#include "platform/system_wake.h"
#include "pump.h"
#include "settings/account.h"
#include "settings/settings_store.h"
#include "system_bus_mock.h"

#include <QDir>

using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::SystemBusMock;

namespace {

const QString kNoNetworkCaption = QStringLiteral(" ※ネットにつながってないぜ");
const QString kNoNetworkBalloon = QStringLiteral("ネットにつながってないぜ\nつながったらすぐ見に行くぜ");

class WakeEndToEndTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        if (!SystemBusMock::onPrivateBus())
            GTEST_SKIP() << "runs only on the private bus its ctest command makes";
        TempUserDirsTest::SetUp();
        settings::reloadStore();
        dovecot.addUser("taro", "himitsu");
        dovecot.addUser("hanako", "himitsu");
        dovecot.addUser("jiro", "himitsu");
        dovecot.enableImap();
        ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();
        dovecot.deliver("taro", testsupport::numberedMails(2, "Taro"));
        dovecot.deliver("hanako", testsupport::numberedMails(3, "Hanako"));
        ASSERT_TRUE(dovecot.deliverByAgent("jiro", testsupport::rawMail("first@example.jp", "Jiro", "over IMAP\n")));
        int n = 0;
        for (const char *user : {"taro", "hanako", "jiro"}) {
            settings::Account account = settings::clearadata();
            account.Aname = QString::fromLatin1(user);
            account.Hname = QStringLiteral("127.0.0.1");
            account.Portno = qint16(dovecot.port());
            account.Uname = QString::fromLatin1(user);
            account.Passw = QStringLiteral("himitsu");
            if (n == 2) {
                account.Proto = settings::kProtoImap;
                account.Portno = qint16(dovecot.imapPort());
            }
            settings::saveadata(++n, account);
        }
        // No check at start: the first check is the resume's. Error boxes on, so that any
        // failure would show; a timed check every minute; no junk removal after the mail walk
        // (the sample mail has no Japanese, which the default rules take for junk).
        const settings::WriteBatch batch;
        settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("3"));
        settings::writeSetting(QStringLiteral("Option4value"), QStringLiteral("0"));
        settings::writeSetting(QStringLiteral("Option5value"), QStringLiteral("0"));
        settings::writeSetting(QStringLiteral("Option3value"), QStringLiteral("0"));
        settings::writeSetting(QStringLiteral("Checktimerval"), QStringLiteral("1"));

        mock = std::make_unique<SystemBusMock>();
        ASSERT_TRUE(mock->start()) << mock->error().toStdString();
    }

    void TearDown() override
    {
        mock.reset();
        dovecot.stop();
        TempUserDirsTest::TearDown();
    }

    // The logins Dovecot has logged for a user: one for each check of that account.
    int logins(const char *user) const
    {
        return int(dovecot.logText().count(QStringLiteral("Login: user=<%1>").arg(QLatin1String(user))));
    }

    testsupport::DovecotServer dovecot;
    std::unique_ptr<SystemBusMock> mock;
};

TEST_F(WakeEndToEndTest, AResumeAndTheNetworksReturnCheckEveryAccountAndOfflineStaysQuiet)
{
    platform::SystemWake systemWake;
    ASSERT_TRUE(systemWake.watchSleep());
    ASSERT_TRUE(systemWake.watchNetwork());
    WiredPomku pomku;
    pomku.engine.followSystem(systemWake);
    QStringList captions;
    QObject::connect(&pomku.form, &QWidget::windowTitleChanged, [&](const QString &title) { captions << title; });
    platform::SingleInstance instance(QStringLiteral("pomku"));
    ASSERT_TRUE(pomku.form.startUp(instance));
    mascot::wdform &balloon = pomku.mascot.zapo().balloonForm();
    pumpFor(300);
    ASSERT_EQ(logins("taro") + logins("hanako"), 0) << "no check at start";
    // The IMAP account's push connection opens with the program.
    const auto idling = [&] {
        const imap::IdleWatch *watch = pomku.engine.push().watchOf(3);
        return watch && watch->state() == imap::IdleWatch::State::Idling;
    };
    ASSERT_TRUE(pumpUntil(idling, 20000));
    const int jiroBeforeResume = logins("jiro");

    // The machine resumes: every account is checked and listed, and the push connection is
    // opened anew (its old one may have died in the sleep).
    ASSERT_TRUE(mock->suspendAndResume());
    ASSERT_TRUE(pumpUntil([&] { return pomku.form.lvwMailBox()->rowCountWithHeader() == 1 + 2 + 3 + 1; }, 30000))
        << pomku.form.windowTitle().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return idling() && logins("jiro") >= jiroBeforeResume + 2; }, 20000))
        << logins("jiro") - jiroBeforeResume;
    EXPECT_EQ(logins("taro"), 1);
    EXPECT_EQ(logins("hanako"), 1);

    // The network goes: a due timed check, a resume and the user's own check connect to
    // nothing; no box, no failure. The user hears once, quietly, that there is no network.
    ASSERT_TRUE(mock->networkState(SystemBusMock::kDisconnected));
    ASSERT_TRUE(pumpUntil([&] { return pomku.engine.engine().isOffline(); }, 10000));
    ASSERT_TRUE(pumpUntil([&] { return pomku.engine.push().watchOf(3)->state() == imap::IdleWatch::State::Offline; }, 10000));
    const int jiroOffline = logins("jiro");
    captions.clear();
    pomku.engine.engine().checktimer.fire();
    ASSERT_TRUE(mock->suspendAndResume());
    pomku.engine.checkmail(1);
    ASSERT_TRUE(pumpUntil([&] { return balloon.words() == kNoNetworkBalloon; }, 30000)) << balloon.words().toStdString();
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_TRUE(pomku.form.windowTitle().endsWith(kNoNetworkCaption)) << pomku.form.windowTitle().toStdString();
    const QString shots = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    balloon.grab().save(shots + QStringLiteral("/balloon_no_network.png"));
    pomku.engine.checkmail(1);
    pumpFor(1000);
    EXPECT_EQ(logins("taro"), 1);
    EXPECT_EQ(logins("hanako"), 1);
    EXPECT_EQ(logins("jiro"), jiroOffline);
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty()) << pomku.dialogs.shown.first().text.toStdString();
    EXPECT_EQ(captions.filter(QStringLiteral("チェック中")), QStringList());
    EXPECT_EQ(captions.filter(kNoNetworkCaption).size(), 1) << "said once: " << captions.join(u'|').toStdString();
    EXPECT_EQ(pomku.form.checkNotices().balloonText(), kNoNetworkBalloon) << "no account has failed";
    EXPECT_EQ(pomku.form.lvwMailBox()->rowCountWithHeader(), 7) << "the list stays as it was";

    // Mail arrives meanwhile; the network comes back: one check at once finds it, the push
    // connection is back, and the words about the network are taken back.
    dovecot.deliver("hanako", {testsupport::rawMail("late@example.jp", "Late", "arrived while offline\n")});
    ASSERT_TRUE(dovecot.deliverByAgent("jiro", testsupport::rawMail("late@example.jp", "Jiro late", "offline too\n")));
    ASSERT_TRUE(mock->networkState(SystemBusMock::kConnectedGlobal));
    ASSERT_TRUE(pumpUntil([&] { return pomku.form.lvwMailBox()->rowCountWithHeader() == 9; }, 30000))
        << pomku.form.windowTitle().toStdString();
    ASSERT_TRUE(pumpUntil(idling, 20000));
    EXPECT_FALSE(pomku.form.windowTitle().contains(kNoNetworkCaption)) << pomku.form.windowTitle().toStdString();
    EXPECT_TRUE(pomku.mascot.zapo().notice().isEmpty());
    pumpFor(500);
    EXPECT_EQ(logins("taro"), 2);
    EXPECT_EQ(logins("hanako"), 2);
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty());
}

} // namespace
