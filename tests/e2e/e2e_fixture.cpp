/*
 * Builds each end-to-end run and checks what it leaves behind. SetUp starts Dovecot, fills taro's
 * mailbox with the messages make_mailbox.py writes, and confirms over POP3 that exactly that many
 * arrived. Only then does it save account 1 pointing at the server, using the IMAP port when
 * overImap() is true. The free helpers inspect the results afterwards: the grid after the first
 * check, the junk log's bytes, and X windows found through xdotool. serverCount() opens a fresh
 * login on every call, so tests can poll it inside pumpUntil.
 */
#include "e2e_fixture.h"

#include "blocking_pop3_client.h"
#include "platform/codepage.h"
#include "settings/account.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

QString windowWithTitle(const QString &titlePattern)
{
    QProcess search;
    // Waits at most 5 s; if xdotool hangs, the output read so far is all that is parsed.
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), titlePattern});
    search.waitForFinished(5000);
    // value(0) gives an empty string when nothing matched or xdotool printed nothing, which
    // callers treat as "no window".
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

bool startRealPomku(QProcess &pomku)
{
    // Zeroing all six slots, 0 to 5, keeps the real program from taking global keys that the
    // hot-key tests need.
    for (int slot = 0; slot < 6; ++slot)
        settings::writeSetting(QStringLiteral("Hotkeynum%1").arg(slot), QStringLiteral("0"));
    const QString binary = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/app/pomku");
    if (!QFile::exists(binary)) {
        ADD_FAILURE() << binary.toStdString() << " is missing";
        return false;
    }
    // The child's stdout and stderr go straight into the test's own output.
    pomku.setProcessChannelMode(QProcess::ForwardedChannels);
    pomku.start(binary, {});
    return pomku.waitForStarted();
}

void expectTheMailboxListedAsNew(const mailform::MailForm &form)
{
    const mailform::MailGrid *grid = form.lvwMailBox();
    // Six rows means the header plus the five messages, so message rows are 1 to 5.
    ASSERT_EQ(grid->rowCountWithHeader(), 6);
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("山田 太郎 <yamada@example.jp>"));
    EXPECT_EQ(grid->cellText(1, 4), QStringLiteral("会議の資料について"));
    EXPECT_EQ(grid->cellText(4, 3), QStringLiteral("広告センター <ad@spam.example>"));
    EXPECT_EQ(grid->cellText(4, 4), QStringLiteral("未承認広告※春のセール"));
    EXPECT_TRUE(grid->hasCellPicture(5, 2)) << "the multipart message shows the clip";
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(grid->cellText(r, 0), QStringLiteral("N")) << r;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("5通のメールが届いてるぜ!"));
}

void expectOneJunkRun(const QByteArray &bytes)
{
    static const QString junkBlock = QStringLiteral("[自宅]\r\n"
                                                    "From:Lucky Winner <promo@spam.example>\r\n"
                                                    "Subject:You have won a prize\r\n"
                                                    "\r\n"
                                                    "From:広告センター <ad@spam.example>\r\n"
                                                    "Subject:未承認広告※春のセール\r\n"
                                                    "\r\n"
                                                    "From:経理部 <billing@spam.example>\r\n"
                                                    "Subject:Invoice 2007\r\n"
                                                    "\r\n");
    ASSERT_FALSE(bytes.isEmpty());
    // Decoding and re-encoding must give the same bytes, proving the log is written in the code
    // page and not in UTF-8.
    EXPECT_EQ(platform::toAnsi(platform::fromAnsi(bytes)), bytes);
    EXPECT_TRUE(bytes.contains(platform::toAnsi(QStringLiteral("Subject:未承認広告※春のセール"))));
    const QString text = platform::fromAnsi(bytes);
    // The first line must be yyyy/MM/dd hh:mm:ss followed by exactly 45 dashes and CRLF.
    static const QRegularExpression dateLine(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d -{45}\r\n"));
    EXPECT_TRUE(dateLine.match(text).hasMatch()) << text.toStdString();
    // Everything after the date line must equal the block exactly, so a second run appended to the
    // log fails here.
    EXPECT_EQ(text.mid(text.indexOf(QLatin1Char('\n')) + 1), junkBlock);
}

void EndToEndTest::SetUp()
{
    TempUserDirsTest::SetUp();
    settings::reloadStore();
    dovecot.addUser("taro", "himitsu");
    if (overImap())
        dovecot.enableImap();
    ASSERT_TRUE(dovecot.start()) << dovecot.error().toStdString();

    // The files are read into memory below, before this directory is deleted at the end of SetUp.
    QTemporaryDir mails;
    const QString script = QString::fromLocal8Bit(qgetenv("POMKU_SOURCE_DIR")) + QStringLiteral("/tests/e2e/make_mailbox.py");
    QStringList arguments{script, mails.path()};
    // With an empty name the script writes its default mailbox.
    if (!mailbox().isEmpty())
        arguments << mailbox();
    ASSERT_EQ(QProcess::execute(QStringLiteral("python3"), arguments), 0) << script.toStdString();
    QList<QByteArray> raw;
    for (int n = 1; n <= messageCount(); ++n) {
        QFile f(mails.filePath(QStringLiteral("%1.eml").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        raw << f.readAll();
    }
    dovecot.deliver("taro", raw);
    // Delivery is confirmed before the account exists, so the first check at start sees every
    // message.
    ASSERT_EQ(serverCount(), messageCount());

    settings::Account account = settings::clearadata();
    account.Aname = QStringLiteral("自宅");
    account.Hname = QStringLiteral("127.0.0.1");
    account.Portno = qint16(dovecot.port());
    account.Uname = QStringLiteral("taro");
    account.Passw = QStringLiteral("himitsu");
    // IMAP replaces the POP3 port set above with Dovecot's IMAP port.
    if (overImap()) {
        account.Proto = settings::kProtoImap;
        account.Portno = qint16(dovecot.imapPort());
    }
    settings::saveadata(1, account);
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
    settings::writeSetting(QStringLiteral("Option5value"), QStringLiteral("1"));
}

void EndToEndTest::TearDown()
{
    dovecot.stop();
    TempUserDirsTest::TearDown();
}

int EndToEndTest::serverCount()
{
    testsupport::BlockingPop3Client client;
    // Returns -1 on a failed connect or login, which never equals a real count, so polls keep
    // waiting.
    if (!client.connectTo(dovecot.port()) || !client.login("taro", "himitsu"))
        return -1;
    const int count = client.stat().first;
    client.command("QUIT");
    return count;
}

QByteArray EndToEndTest::junkLogBytes() const
{
    QFile log(settings::dataFilePath(settings::kJunkLogFileName));
    // A missing log yields an empty array, which expectOneJunkRun rejects at once.
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}
