// A failed check is never silent: the caption and the mascot's balloon name the account and
// the reason, without a box, until that account's next good check.

#include "mailform_fixture.h"

#include "mailform/check_notice.h"

using pop3::CheckFailure;

namespace {

// Fixture with two accounts, both bound to the engine's table, and the resting engine caption "ポムク
// LAN" that each notice is appended to.
class CheckNoticeTest : public MailformTest {
protected:
    void SetUp() override
    {
        MailformTest::SetUp();
        addAccount(1, QStringLiteral("自宅"));
        addAccount(2, QStringLiteral("会社"));
        makeForm();
        // The engine binds each account as its session begins; a failure comes after that.
        engine.table.create(2);
        bindAccount(1);
        bindAccount(2);
        form->setEngineCaption(QStringLiteral("ポムク LAN"));
    }
};

} // namespace

TEST_F(CheckNoticeTest, EveryReasonIsNamedWithItsAccount)
{
    struct Case {
        CheckFailure kind;
        const char *detail;
        const char *caption;
        const char *balloon;
    };
    // In the caption a nonempty detail follows the reason in parentheses, except for
    // WrongPassword, which drops its detail. The balloon names the account and the reason but
    // never the detail.
    const Case cases[] = {
        {CheckFailure::WrongPassword, "[AUTH] Authentication failed.",
         "ポムク LAN ※自宅: ユーザー名かパスワードが違うって言われたぜ", "「自宅」のユーザー名かパスワードが違うって言われたぜ"},
        {CheckFailure::ServerRefused, "[IN-USE] Mailbox is locked",
         "ポムク LAN ※自宅: サーバに断られたぜ ([IN-USE] Mailbox is locked)", "「自宅」のサーバに断られたぜ"},
        {CheckFailure::NoConnection, "", "ポムク LAN ※自宅: サーバにつながらないぜ", "「自宅」のサーバにつながらないぜ"},
        {CheckFailure::Certificate, "証明書が確かめられないぜ: 証明書の期限が切れてるぜ",
         "ポムク LAN ※自宅: サーバの証明書が確かめられないぜ (証明書が確かめられないぜ: 証明書の期限が切れてるぜ)",
         "「自宅」のサーバの証明書が確かめられないぜ"},
        {CheckFailure::NoSecret, "キーリングのロックが解除されなかったから、パスワードを読めなかったぜ",
         "ポムク LAN ※自宅: パスワードかトークンが手に入らないぜ (キーリングのロックが解除されなかったから、パスワードを読めなかったぜ)",
         "「自宅」のパスワードかトークンが手に入らないぜ"},
        {CheckFailure::NoSafeLogin, "ｻｰﾊﾞが平文のログインを止めてるぜ",
         "ポムク LAN ※自宅: ログインを安全にできないぜ (ｻｰﾊﾞが平文のログインを止めてるぜ)",
         "「自宅」のログインを安全にできないぜ"},
    };
    for (const Case &c : cases) {
        // Each case fails account 1 again and replaces its earlier notice, so the caption shows
        // one reason at a time.
        form->checkFailed(1, c.kind, QString::fromUtf8(c.detail));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(mascot.notice, QString::fromUtf8(c.balloon));
    }
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "no box, whatever Option3value says";
}

TEST_F(CheckNoticeTest, TheNoticeOutlastsTheCaptionsOfTheCycleUntilTheAccountsNextGoodCheck)
{
    // Account 2 fails first, yet both texts list account 1 first: entries follow account order,
    // not arrival.
    form->checkFailed(2, CheckFailure::NoConnection, QString());
    form->checkFailed(1, CheckFailure::WrongPassword, QString());
    // The entries are joined by " / " after a single " ※" that follows the caption.
    const QString both = QStringLiteral(" ※自宅: ユーザー名かパスワードが違うって言われたぜ / 会社: サーバにつながらないぜ");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN") + both) << "in the list's order";
    EXPECT_EQ(mascot.notice,
              QStringLiteral("「自宅」のユーザー名かパスワードが違うって言われたぜ\n「会社」のサーバにつながらないぜ"));

    // The engine's own captions (the busy signal) stay what the engine set.
    form->setEngineCaption(QStringLiteral("ポムク LAN -チェック中:自宅-"));
    EXPECT_EQ(form->engineCaption(), QStringLiteral("ポムク LAN -チェック中:自宅-"));
    // The notice is appended to whatever the engine last set, while engineCaption returns the
    // engine's text alone.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN -チェック中:自宅-") + both);

    // A good check clears only that account's entry; account 2's entry survives the new engine
    // caption.
    form->checkSucceeded(1);
    form->setEngineCaption(QStringLiteral("3通のメールが届いてるぜ!"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3通のメールが届いてるぜ! ※会社: サーバにつながらないぜ"));
    EXPECT_EQ(mascot.notice, QStringLiteral("「会社」のサーバにつながらないぜ"));
    form->checkSucceeded(2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3通のメールが届いてるぜ!"));
    EXPECT_TRUE(mascot.notice.isEmpty());
}

TEST_F(CheckNoticeTest, ServerWordsStayOnOneShortLine)
{
    // The CR, LF and tab must not reach the caption, and the 200 A's must be cut short with an
    // ellipsis.
    const QString hostile = QStringLiteral("bad\r\nSubject: x\t") + QString(200, u'A');
    form->checkFailed(1, CheckFailure::ServerRefused, hostile);
    const QString title = form->windowTitle();
    EXPECT_FALSE(title.contains(u'\r') || title.contains(u'\n') || title.contains(u'\t'));
    EXPECT_TRUE(title.endsWith(QStringLiteral("…)"))) << title.toStdString();
    // The detail may add at most 40 characters to the caption with an empty detail.
    EXPECT_LE(title.size(), QStringLiteral("ポムク LAN ※自宅: サーバに断られたぜ ()").size() + 40);

    // Many failing accounts: the balloon names three and counts the rest.
    mailform::CheckNotices notices;
    // CheckNotices used on its own: an empty name shows as "アカウントN", and beyond three entries the
    // balloon adds a count line, here 5 − 3 = 2.
    for (int a = 1; a <= 5; ++a)
        notices.failed(a, QString(), CheckFailure::NoConnection, QString());
    EXPECT_EQ(notices.balloonText().split(u'\n'),
              QStringList({"「アカウント1」のサーバにつながらないぜ", "「アカウント2」のサーバにつながらないぜ",
                           "「アカウント3」のサーバにつながらないぜ", "ほかに2件あるぜ"}));
}

TEST_F(CheckNoticeTest, RenumberedAccountsLeaveNoStaleNotice)
{
    form->checkFailed(2, CheckFailure::NoConnection, QString());
    // The editor deletes account 1: account 2 is now number 1, another account.
    launcher.onWait = [] { settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1")); };
    form->OpenOption();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN"));
    EXPECT_TRUE(mascot.notice.isEmpty());
}

TEST_F(CheckNoticeTest, NoNetworkIsSaidBeforeTheFailuresAndTakenBackAloneWhenTheNetworkReturns)
{
    form->checkFailed(2, CheckFailure::NoConnection, QString());
    // The network's notice comes before the account failures in both texts, and the balloon gets
    // an extra line saying a check follows the reconnection.
    form->setNoNetwork(true);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ポムク LAN ※ネットにつながってないぜ / 会社: サーバにつながらないぜ"));
    EXPECT_EQ(mascot.notice, QStringLiteral("ネットにつながってないぜ\nつながったらすぐ見に行くぜ\n「会社」のサーバにつながらないぜ"));

    // Said once: asking again changes nothing, and a new engine caption keeps it.
    const int said = mascot.noticesSaid;
    // noticesSaid counts the mascot's announcements; a second true must not add one.
    form->setNoNetwork(true);
    EXPECT_EQ(mascot.noticesSaid, said);
    form->setEngineCaption(QStringLiteral("3通のメールが届いてるぜ!"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3通のメールが届いてるぜ! ※ネットにつながってないぜ / 会社: サーバにつながらないぜ"));

    // Renumbered accounts drop the failures, not the network's state.
    launcher.onWait = [] { settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1")); };
    form->OpenOption();
    // Renumbering drops the account failures but keeps the network lines.
    EXPECT_EQ(mascot.notice, QStringLiteral("ネットにつながってないぜ\nつながったらすぐ見に行くぜ"));

    form->setNoNetwork(false);
    // Back online, the network's notice goes, and with the failures already dropped the caption
    // returns to the engine's own text.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("3通のメールが届いてるぜ!"));
    EXPECT_TRUE(mascot.notice.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
