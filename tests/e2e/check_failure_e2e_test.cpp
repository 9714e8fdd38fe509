// A wrong password on a real Dovecot is never silent: the list's caption and the mascot's
// balloon say which account and why (a new store also shows the server's words in a box),
// and the next good check takes it all back. The same over POP3 and IMAP, where the push
// connection's failing login adds no box of its own.

#include "e2e_fixture.h"

#include "imap/push_watches.h"
#include "platform/single_instance.h"
#include "pump.h"
#include "settings/account.h"
#include "settings/settings_store.h"

namespace {

const QString kCaptionNotice = QStringLiteral(" ※自宅: ユーザー名かパスワードが違うって言われたぜ");
const QString kBalloon = QStringLiteral("「自宅」のユーザー名かパスワードが違うって言われたぜ");

void setPassword(const QString &password)
{
    settings::Account account = settings::loadadata(1);
    account.Passw = password;
    settings::saveadata(1, account);
}

class CheckFailureEndToEndTest : public EndToEndTest, public testing::WithParamInterface<bool> {
protected:
    bool overImap() const override { return GetParam(); }
};

} // namespace

TEST_P(CheckFailureEndToEndTest, AWrongPasswordIsNamedInTheCaptionAndTheBalloonUntilAGoodCheck)
{
    setPassword(QStringLiteral("machigai"));
    WiredPomku pomku;
    platform::SingleInstance instance(QStringLiteral("pomku"));
    ASSERT_TRUE(pomku.form.startUp(instance));
    mascot::wdform &balloon = pomku.mascot.zapo().balloonForm();

    // The check at start fails; the mascot comes back to rest and says so.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return pomku.form.windowTitle() == QStringLiteral("ポムク LAN") + kCaptionNotice; }, 30000))
        << pomku.form.windowTitle().toStdString();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return balloon.words() == kBalloon; }, 10000));
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(pomku.form.lvwMailBox()->rowCountWithHeader(), 1) << "an empty list, but not a silent one";
    // A new store shows error boxes too: the server's own words.
    ASSERT_EQ(pomku.dialogs.shown.size(), 1);
    EXPECT_EQ(pomku.dialogs.shown[0].title, QStringLiteral("ポムク LAN"));
    EXPECT_TRUE(pomku.dialogs.shown[0].text.contains(QStringLiteral("Authentication failed")))
        << pomku.dialogs.shown[0].text.toStdString();
    pomku.form.show();
    const QString protocol = overImap() ? QStringLiteral("imap_") : QString();
    pomku.form.grab().save(screenshotPath(protocol + QStringLiteral("list_wrong_password.png")));
    balloon.grab().save(screenshotPath(protocol + QStringLiteral("balloon_wrong_password.png")));
    pomku.form.hide();

    // Without error boxes ("Option3value" 1) the notice is the same, and no box comes.
    settings::writeSetting(QStringLiteral("Option3value"), QStringLiteral("1"));
    pomku.form.loadoption();
    pomku.dialogs.shown.clear();
    pomku.engine.checkmail(1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return pomku.form.engineCaption() == QStringLiteral("ポムク LAN"); },
                                       30000));
    EXPECT_EQ(pomku.form.windowTitle(), QStringLiteral("ポムク LAN") + kCaptionNotice);
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return balloon.words() == kBalloon; }, 10000));

    // The password put right: the next check lists the mail and takes the notice back.
    setPassword(QStringLiteral("himitsu"));
    pomku.engine.checkmail(1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return pomku.form.lvwMailBox()->rowCountWithHeader() == 6; }, 30000))
        << pomku.form.windowTitle().toStdString();
    EXPECT_EQ(pomku.form.windowTitle(), QStringLiteral("5通のメールが届いてるぜ!"));
    EXPECT_TRUE(pomku.mascot.zapo().notice().isEmpty());
    EXPECT_NE(balloon.balloonNo(), mascot::wdform::kWords);
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty());

    if (overImap()) {
        // The push connection still holds the old password until the settings are read again,
        // as at the options editor's end; then it logs in and idles.
        auto idling = [&] {
            const imap::IdleWatch *watch = pomku.engine.push().watchOf(1);
            return watch && watch->state() == imap::IdleWatch::State::Idling;
        };
        EXPECT_FALSE(idling());
        pomku.form.loadoption();
        ASSERT_TRUE(testsupport::pumpUntil(idling, 10000));
        EXPECT_TRUE(pomku.dialogs.shown.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Protocols, CheckFailureEndToEndTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Imap" : "Pop3"; });
