// Today's Japanese mail (UTF-8 in B and Q words, Shift_JIS) against a real Dovecot with the
// default rules and the automatic alchemy: the Japanese mail stays on the server, the English
// junk goes and is logged with its sender and subject decoded, in code page 932.

#include "e2e_fixture.h"

#include "platform/codepage.h"
#include "platform/single_instance.h"
#include "pump.h"

#include <QTimer>
#include <QToolButton>

namespace {

class TodaysMailTest : public EndToEndTest {
protected:
    QString mailbox() const override { return QStringLiteral("todays"); }
    int messageCount() const override { return 6; }
};

const QString kTodaysJunkBlock = QStringLiteral("[自宅]\r\n"
                                          "From:Deals <deals@spam.example>\r\n"
                                          "Subject:Huge discount today\r\n"
                                          "\r\n"
                                          "From:Prize Team <win@spam.example>\r\n"
                                          "Subject:You won\r\n"
                                          "\r\n");

} // namespace

TEST_F(TodaysMailTest, JapaneseMailStaysEnglishJunkIsLoggedAndRemoved)
{
    WiredPomku pomku;
    platform::SingleInstance instance(QStringLiteral("pomku"));
    ASSERT_TRUE(pomku.form.startUp(instance));

    ASSERT_TRUE(testsupport::pumpUntil([&] { return pomku.form.lvwMailBox()->rowCountWithHeader() == 7; }, 20000));
    const mailform::MailGrid *grid = pomku.form.lvwMailBox();
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("田中 一郎 <tanaka@example.jp>"));
    EXPECT_EQ(grid->cellText(1, 4), QStringLiteral("来週の打ち合わせ"));
    EXPECT_EQ(grid->cellText(3, 4), QStringLiteral("請求書の件"));
    EXPECT_EQ(grid->cellText(4, 4), QStringLiteral("ご注文ありがとうございます"));
    EXPECT_EQ(grid->cellText(5, 3), QStringLiteral("Prize Team <win@spam.example>"));

    // The alchemy after the arrival removes the two English messages only.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return grid->rowCountWithHeader() == 5 && serverCount() == 4; }, 40000))
        << pomku.form.windowTitle().toStdString();
    QStringList subjects;
    for (int r = 1; r <= 4; ++r)
        subjects << grid->cellText(r, 4);
    EXPECT_EQ(subjects, QStringList({QStringLiteral("来週の打ち合わせ"), QStringLiteral("請求書の件"),
                                     QStringLiteral("ご注文ありがとうございます"),
                                     QStringLiteral("=?x-unknown-charset?B?k/qWe4zq?=")}));

    const QByteArray log = junkLogBytes();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(platform::toAnsi(platform::fromAnsi(log)), log) << "the log stays in code page 932";
    const QString text = platform::fromAnsi(log);
    EXPECT_EQ(text.mid(text.indexOf(QLatin1Char('\n')) + 1), kTodaysJunkBlock);

    // The base64 UTF-8 body and the quoted-printable Shift_JIS body read as text.
    for (int row : {1, 3}) {
        pomku.form.lvwMailBox()->setCurrentDesignRow(row);
        pomku.form.lvwMailBoxClick();
    }
    pomku.form.RetrBt()->click();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const pop3::MailTable &table = pomku.engine.mailTable();
        return !table.entry(1, 1).bodyText.isEmpty() && !table.entry(3, 1).bodyText.isEmpty() &&
               pomku.form.lvwMailBox()->isEnabled();
    }, 20000));
    EXPECT_EQ(pomku.engine.mailTable().entry(1, 1).bodyText, QStringLiteral("来週の打ち合わせは水曜日です。\n"));
    EXPECT_TRUE(pomku.engine.mailTable().entry(3, 1).bodyText.startsWith(QStringLiteral("ご注文を承りました。")));
    EXPECT_TRUE(pomku.dialogs.shown.isEmpty()) << pomku.dialogs.shown.value(0).text.toStdString();

    // The viewer shows the Shift_JIS message (the current row) as text.
    pomku.form.lvwMailBoxClick(); // the double click's first click
    pomku.form.lvwMailBoxDblClick();
    ASSERT_NE(pomku.form.viewform(), nullptr);
    EXPECT_TRUE(pomku.form.viewform()->text().startsWith(
        QStringLiteral("Subject: ご注文ありがとうございます\n   From: shop@example.com\n\nご注文を承りました。")))
        << pomku.form.viewform()->text().toStdString();
    pomku.form.viewform()->grab().save(QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) +
                                 QStringLiteral("/tests/e2e/viewer_todays_mail.png"));

    pomku.dialogs.answers = {platform::MsgResult::Yes};
    QTimer::singleShot(0, [&] { pomku.engine.settleTimer().fire(); });
    ASSERT_TRUE(pomku.form.Endfun());
}
