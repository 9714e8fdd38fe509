/*
 * Drives the options window's accounts page and its account editor as a user would, then checks
 * the stored settings, the list rows and the editor's controls. Each test stores accounts with
 * saveadata and the accountno count, then opens the window on the accounts tab. It queues a
 * scripted user with nextEditor before pressing add, edit or a row, so the next editor the page
 * opens runs that script. The fixture's dialogs, colors and files services record what was asked
 * and give back queued answers instead of real dialogs.
 */
#include "option_fixture.h"

#include "options/color_patch.h"
#include "options/controls.h"
#include "platform/twips.h"
#include "settings/account.h"
#include "settings/colour.h"
#include "settings/settings_store.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace options;
using settings::Account;
using settings::readSetting;

namespace {

// Holds the window for the whole test; every helper below reaches the page through it, so open()
// must come first.
class AccountsPageTest : public OptionWindowTest {
protected:
    // The "user" of the next editor: fills it in and presses a button; records what it saw.
    void nextEditor(std::function<void(AccountEditor &)> user)
    {
        runNextEditor(*m_window, std::move(user));
    }
    // Showing the window and the page gives the list real geometry, which the mouse helpers need
    // to hit cells; Tab1[1] switches to the accounts tab.
    void open()
    {
        m_window = openWindow();
        m_window->show();
        m_window->accounts->show();
        m_window->Tab1[1]->click();
    }
    AccountsPage &page() { return *m_window->accounts; }
    QTableWidget &list() { return *m_window->accounts->accountList; }
    // Rows are counted from 1, as selectedRow reports them, so row 2 is model index 1; a press and
    // release at the cell centre act as a real click.
    void pressRow(int row)
    {
        const QRect cell = list().visualRect(list().model()->index(row - 1, 0));
        QTest::mousePress(list().viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Returns the three column texts of a 1-based row: the name with its server, then the two tick
    // marks.
    QStringList rowTexts(int row)
    {
        QStringList texts;
        for (int c = 0; c < 3; ++c)
            texts << list().item(row - 1, c)->text();
        return texts;
    }
    // Account n gets a name, server, user and password ending in n, plus a text colour of 0x0000FF
    // times n, for example 0x0001FE for account 2. The accountno count is written last.
    void storeAccounts(int count)
    {
        for (int n = 1; n <= count; ++n) {
            Account a;
            a.Aname = QStringLiteral("名前%1").arg(n);
            a.Hname = QStringLiteral("pop%1.example.jp").arg(n);
            a.Uname = QStringLiteral("user%1").arg(n);
            a.Passw = QStringLiteral("secret%1").arg(n);
            a.Scolor1 = 0x0000FF * n;
            settings::saveadata(n, a);
        }
        settings::writeSetting(QStringLiteral("accountno"), QString::number(count));
    }

    std::unique_ptr<OptionWindow> m_window;
};

TEST_F(AccountsPageTest, AddWithoutNameStoresUserAtServerAndSurvivesCancel)
{
    open();
    // Read before any field is filled, so it proves OK starts disabled for a new account.
    bool okWasDisabled = false;
    nextEditor([&](AccountEditor &e) {
        okWasDisabled = !e.Command1->isEnabled();
        e.UserName->setText(QStringLiteral("taro"));
        e.Hostname->setText(QStringLiteral("pop.example.jp"));
        // A space, a comma and a non-ASCII letter check that the password passes through encoding
        // and the store unchanged.
        e.MailPassWord->setText(QStringLiteral("pa ss,あ"));
        e.Command1->click();
    });
    page().addbutton->click();
    EXPECT_TRUE(okWasDisabled);

    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("1"));
    Account expected;
    // With the name left empty, the stored name becomes user@server.
    expected.Aname = QStringLiteral("taro@pop.example.jp");
    expected.Hname = QStringLiteral("pop.example.jp");
    expected.Uname = QStringLiteral("taro");
    expected.Passw = QStringLiteral("pa ss,あ");
    EXPECT_EQ(settings::loadadata(1), expected);
    // The raw setting holds the encoded password, not the plain text that loadadata returns.
    EXPECT_EQ(readSetting(QStringLiteral("Passw1")), settings::encodePassw(expected.Passw));

    ASSERT_EQ(list().rowCount(), 1);
    // The name column shows name(server), and both ticks start set, shown as ○.
    EXPECT_EQ(rowTexts(1), (QStringList{QStringLiteral("taro@pop.example.jp(pop.example.jp)"), QStringLiteral("○"),
                                        QStringLiteral("○")}));
    // A new account's default colours are black text on 0x80FFFF.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(list().item(0, c)->foreground().color(), QColor(0, 0, 0));
        EXPECT_EQ(list().item(0, c)->background().color(), QColor(0x80, 0xFF, 0xFF));
    }

    // A change on the general page is then cancelled with the whole window. The account was
    // already written by the editor and survives the reload, while Option5value never reaches the
    // store.
    m_window->general->option[5]->click();
    m_window->CancelBt->click();
    settings::reloadStore();
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("1"));
    EXPECT_EQ(settings::loadadata(1), expected);
    EXPECT_EQ(readSetting(QStringLiteral("Option5value"), QStringLiteral("<absent>")), QStringLiteral("<absent>"));
}

TEST_F(AccountsPageTest, EditorOkNeedsAServerAndAWholePortNumber)
{
    open();
    nextEditor([&](AccountEditor &e) {
        e.Hostname->setText(QStringLiteral("x"));
        EXPECT_TRUE(e.Command1->isEnabled());
        e.Hostname->clear();
        EXPECT_FALSE(e.Command1->isEnabled());
        e.Hostname->setText(QStringLiteral("pop.example.jp"));
        // An empty port, letters, -1, 40000, 1.5 and 110x are each refused: OK leaves the editor
        // open and rejected, and shows a message.
        for (const char *bad : {"", "abc", "-1", "40000", "1.5", "110x"}) {
            e.Portbox->setText(QString::fromLatin1(bad));
            e.Command1->click();
            EXPECT_EQ(e.result(), QDialog::Rejected) << bad;
            EXPECT_FALSE(e.isHidden() && e.result() == QDialog::Accepted) << bad;
        }
        e.Portbox->setText(QStringLiteral("995"));
        e.Command1->click();
    });
    page().addbutton->click();
    // One message appears per refused port, six in all, and the first is titled ポムク with the
    // exclamation icon; only the final 995 is stored.
    ASSERT_EQ(dialogs.shown.size(), 6);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(settings::loadadata(1).Portno, 995);
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("1"));
}

TEST_F(AccountsPageTest, EditShowsTheRowsAccountAndRewritesIt)
{
    storeAccounts(3);
    open();
    ASSERT_EQ(list().rowCount(), 3);
    EXPECT_EQ(rowTexts(2)[0], QStringLiteral("名前2(pop2.example.jp)"));
    // Row 2's text colour comes from its stored Scolor1 value, 0x0001FE.
    EXPECT_EQ(list().item(1, 0)->foreground().color(), settings::colorFromStored(0x0000FF * 2));
    // Both buttons stay off until a row is pressed.
    EXPECT_FALSE(page().editbutton->isEnabled());
    EXPECT_FALSE(page().delbutton->isEnabled());

    QString shownPassword;
    QString shownHost;
    nextEditor([&](AccountEditor &e) {
        shownHost = e.Hostname->text();
        // displayText shows the masked password, one asterisk per character: secret2 has seven.
        shownPassword = e.MailPassWord->displayText();
        EXPECT_EQ(e.MailPassWord->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(e.Command1->isEnabled());
        // Both boxes start ticked, so these clicks untick them. Check1 maps to Check and Check2 to
        // Alc, and the row shows each as ×.
        e.Check1->click();
        e.Check2->click();
        e.Command1->click();
    });
    pressRow(2);
    EXPECT_EQ(page().selectedRow(), 2);
    EXPECT_TRUE(page().editbutton->isEnabled());
    page().editbutton->click();

    EXPECT_EQ(shownHost, QStringLiteral("pop2.example.jp"));
    EXPECT_EQ(shownPassword, QStringLiteral("*******"));
    EXPECT_EQ(rowTexts(2), (QStringList{QStringLiteral("名前2(pop2.example.jp)"), QStringLiteral("×"),
                                        QStringLiteral("×")}));
    const Account stored = settings::loadadata(2);
    EXPECT_EQ(stored.Check, 0);
    EXPECT_EQ(stored.Alc, 0);
    // The untouched password field keeps the stored password, and editing leaves the count at
    // three instead of adding an account.
    EXPECT_EQ(stored.Passw, QStringLiteral("secret2"));
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("3"));
    EXPECT_EQ(list().rowCount(), 3);
}

TEST_F(AccountsPageTest, DoubleClickEditsThatRow)
{
    storeAccounts(2);
    open();
    QString shownName;
    nextEditor([&](AccountEditor &e) {
        shownName = e.Accountname->text();
        e.Command2->click();
    });
    // A real double click: press and release, then the second press arrives as the double click.
    pressRow(2);
    // Row 2 is model index 1, the same cell pressRow just clicked.
    const QRect cell = list().visualRect(list().model()->index(1, 0));
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(shownName, QStringLiteral("名前2"));
}

TEST_F(AccountsPageTest, CancelInTheEditorChangesNothing)
{
    storeAccounts(2);
    // Keeps the byte image of the store from before the editor opens, to compare with the file
    // after Cancel.
    const QByteArray before = [] {
        QFile f(settings::storeFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    open();
    // The colour and file services hand out these answers in order, one per click on a colour
    // patch or the browse button.
    colors.answers = {0x123456, 0x654321};
    files.answers = {QStringLiteral("/snd/own.wav")};
    nextEditor([&](AccountEditor &e) {
        e.Accountname->setText(QStringLiteral("changed"));
        e.Hostname->setText(QStringLiteral("changed"));
        e.Portbox->setText(QStringLiteral("1"));
        e.UserName->setText(QStringLiteral("changed"));
        e.MailPassWord->setText(QStringLiteral("changed"));
        QTest::mouseClick(e.Colorbox, Qt::LeftButton);
        QTest::mouseClick(e.Colorbox2, Qt::LeftButton);
        e.Option1[2]->click();
        e.Command3->click();
        e.Check1->click();
        e.Check2->click();
        // The picked colour and file are shown in the form before Cancel, so the cancel really
        // discards changes made there.
        EXPECT_EQ(e.Colorbox->color(), settings::colorFromStored(0x123456));
        EXPECT_EQ(e.Wavbox->text(), QStringLiteral("/snd/own.wav"));
        e.Command2->click();
    });
    pressRow(1);
    page().editbutton->click();
    // Both patches asked the colour service, yet Cancel left the row text and every byte of the
    // store as they were.
    EXPECT_EQ(colors.calls, 2);
    EXPECT_EQ(rowTexts(1)[0], QStringLiteral("名前1(pop1.example.jp)"));
    QFile f(settings::storeFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(AccountsPageTest, EditorFieldsMapToTheAccountBothWays)
{
    open();
    // An answer of -1 stands for a cancelled colour dialog and an empty path for a cancelled file
    // dialog; each leaves its control as it was.
    colors.answers = {-1, 0x00336699, 0x00ABCDEF};
    files.answers = {QString(), QStringLiteral("/snd/own.wav")};
    nextEditor([&](AccountEditor &e) {
        // Leading and trailing spaces and a comma are stored in the name exactly as typed.
        e.Accountname->setText(QStringLiteral("  仕事, 用  "));
        e.Hostname->setText(QStringLiteral("pop.example.jp"));
        e.Portbox->setText(QStringLiteral("8110"));
        e.UserName->setText(QStringLiteral("jiro"));
        e.MailPassWord->setText(QStringLiteral("p\\w"));
        QTest::mouseClick(e.Colorbox, Qt::LeftButton); // cancelled: stays black
        EXPECT_EQ(e.Colorbox->color(), QColor(Qt::black));
        QTest::mouseClick(e.Colorbox, Qt::LeftButton);
        QTest::mouseClick(e.Colorbox2, Qt::LeftButton);
        // Option1[1] becomes Wavmode 1, and the browsed path replaces the typed one in Wavdir2_.
        e.Option1[1]->click();
        e.Wavbox->setText(QStringLiteral("typed.wav"));
        e.Command3->click(); // cancelled: the typed path stays
        EXPECT_EQ(e.Wavbox->text(), QStringLiteral("typed.wav"));
        e.Command3->click();
        e.Check1->click();
        e.Command1->click();
    });
    page().addbutton->click();
    // Both browse clicks asked the file service, the cancelled one included; the first request
    // shows the description, pattern and title it was given.
    ASSERT_EQ(files.requests.size(), 2);
    EXPECT_EQ(files.requests[0].description, QStringLiteral("ｱｶｳﾝﾄ別WAVﾌｧｲﾙ"));
    EXPECT_EQ(files.requests[0].pattern, QStringLiteral("*.wav"));
    EXPECT_EQ(files.requests[0].title, QStringLiteral("WAVﾌｧｲﾙの選択"));

    Account expected;
    expected.Aname = QStringLiteral("  仕事, 用  ");
    expected.Hname = QStringLiteral("pop.example.jp");
    expected.Portno = 8110;
    expected.Uname = QStringLiteral("jiro");
    expected.Passw = QStringLiteral("p\\w");
    // Only Check1 was clicked, so Check is 0 while Alc keeps its default of 1.
    expected.Check = 0;
    expected.Scolor1 = 0x00336699;
    expected.Scolor2 = 0x00ABCDEF;
    expected.Wavmode = 1;
    expected.Wavdir2_ = QStringLiteral("/snd/own.wav");
    expected.Alc = 1;
    EXPECT_EQ(settings::loadadata(1), expected);
    EXPECT_EQ(list().item(0, 1)->text(), QStringLiteral("×"));
    // The third column's background shows the background colour Scolor2.
    EXPECT_EQ(list().item(0, 2)->background().color(), settings::colorFromStored(0x00ABCDEF));

    // Reading back: Wavmode 2 must tick Option1[2], and intoform must give back every field
    // exactly as stored.
    expected.Wavmode = 2;
    settings::saveadata(1, expected);
    AccountEditor editor(services);
    editor.intoform(1);
    EXPECT_EQ(editor.account(), expected);
    EXPECT_TRUE(editor.Option1[2]->isChecked());
    EXPECT_FALSE(editor.Check1->isChecked());
    EXPECT_EQ(editor.Colorbox->color(), settings::colorFromStored(0x00336699));
}

TEST_F(AccountsPageTest, DeletingTwoOfThree)
{
    storeAccounts(3);
    open();
    // Deleting account 2 moves account 3 into slot 2, password included, and lowers the count to
    // 2.
    pressRow(2);
    page().delbutton->click();
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_EQ(rowTexts(1)[0], QStringLiteral("名前1(pop1.example.jp)"));
    EXPECT_EQ(rowTexts(2)[0], QStringLiteral("名前3(pop3.example.jp)"));
    // The selection is gone after a delete, so both buttons are off again.
    EXPECT_FALSE(page().editbutton->isEnabled());
    EXPECT_FALSE(page().delbutton->isEnabled());
    EXPECT_EQ(page().accountCount(), 2);
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("2"));
    EXPECT_EQ(settings::loadadata(2).Aname, QStringLiteral("名前3"));
    EXPECT_EQ(settings::loadadata(2).Passw, QStringLiteral("secret3"));

    // OK of the window keeps the count it shows.
    m_window->OkBt->click();
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("2"));
}

TEST_F(AccountsPageTest, DeleteWithNoRowChosenDoesNothing)
{
    storeAccounts(2);
    open();
    // A press beside the rows enables the buttons but chooses no account.
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, QPoint(10, list().viewport()->height() - 5));
    EXPECT_TRUE(page().delbutton->isEnabled());
    EXPECT_EQ(page().selectedRow(), 0);
    page().delbutton->click();
    EXPECT_EQ(list().rowCount(), 2);
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("2"));

    // Edit with no account chosen starts an empty editor and adds.
    bool emptyEditor = false;
    nextEditor([&](AccountEditor &e) {
        emptyEditor = e.Hostname->text().isEmpty() && !e.Command1->isEnabled();
        e.Hostname->setText(QStringLiteral("new.example.jp"));
        e.Command1->click();
    });
    // With no row chosen, edit opens an empty editor and acts like add: the new account takes slot
    // 3 and account 1 stays as it was.
    page().editbutton->click();
    EXPECT_TRUE(emptyEditor);
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("3"));
    EXPECT_EQ(settings::loadadata(1).Aname, QStringLiteral("名前1"));
    EXPECT_EQ(settings::loadadata(3).Hname, QStringLiteral("new.example.jp"));
}

TEST_F(AccountsPageTest, PressOnTheHeaderRowKeepsTheChosenAccount)
{
    storeAccounts(3);
    open();
    pressRow(3);
    QWidget *header = list().horizontalHeader()->viewport();
    // A press on the header leaves the chosen row at 3, so delete removes the third account and
    // keeps the first two in place.
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    EXPECT_EQ(page().selectedRow(), 3);
    page().delbutton->click();
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_EQ(settings::loadadata(1).Aname, QStringLiteral("名前1"));
    EXPECT_EQ(settings::loadadata(2).Aname, QStringLiteral("名前2"));
}

TEST_F(AccountsPageTest, EditorControlsHaveTheirTextsTipsAndPlaces)
{
    // Each row names a control by object name with its expected text, tip and place in twips; a
    // width of 0 means only the position is checked.
    struct Row {
        const char *name;
        const char *text;
        const char *tip;
        Twips at;
    };
    const QString wavTip = QStringLiteral("直接入力するか、→の参照ボタンでWAVファイルを選べるぜ");
    const Row rows[] = {
        {"Label6_1", "名前:", "", {0, 120, 900, 195}},
        {"Accountname", "", "好きな名前を付けてくれよな、省略すると「ﾕｰｻﾞｰ名@ﾒｰﾙｻｰﾊﾞ」になるぜ", {960, 120, 2955, 270}},
        {"Label6_0", "ﾒｰﾙｻｰﾊﾞ:", "", {0, 480, 900, 195}},
        {"Hostname", "", "ﾒｰﾙｻｰﾊﾞの名前を入れるんだぞ", {960, 480, 2655, 270}},
        {"Label7", "ﾎﾟｰﾄ番号:", "", {3660, 480, 780, 195}},
        {"Portbox", "110", "通常は110のままでいいぜ", {4500, 480, 855, 270}},
        {"Label1", "ﾕｰｻﾞｰ名:", "", {0, 840, 900, 195}},
        {"UserName", "", "ﾕｰｻﾞｰ名(ｱｶｳﾝﾄ)を入れてくれよな", {960, 840, 1515, 270}},
        {"Label2", "ﾊﾟｽﾜｰﾄﾞ:", "", {0, 1200, 945, 195}},
        {"MailPassWord", "", "ﾊﾟｽﾜｰﾄﾞを入れてくれよな、*で表示されるから間違えないようにな", {960, 1200, 1515, 285}},
        {"LabelTls", "暗号化:", "", {0, 1560, 900, 195}},
        {"TlsBox", "", "ﾒｰﾙｻｰﾊﾞとの通信を暗号化するか選んでくれよな", {960, 1560, 1515, 270}},
        {"TlsCertButton", "証明書を確認", "ｻｰﾊﾞの証明書を見て、信頼するか決められるぜ", {2640, 1560, 1455, 270}},
        {"LabelPin", "証明書:", "", {0, 1920, 900, 195}},
        {"TlsPinState", "暗号化しないので証明書は使わないぜ", "", {960, 1920, 3480, 195}},
        {"TlsForgetButton", "忘れる", "信頼した証明書を忘れて、認証局で確かめるように戻すぞ", {4560, 1890, 855, 255}},
        {"Frame1", "ﾎﾟｯﾌﾟｱｯﾌﾟの表示色", "", {2640, 840, 2775, 615}},
        {"Label3", "文字:", "", {120, 240}},
        {"Colorbox", "", "ｸﾘｯｸすると色を選択できるぜ", {600, 240, 495, 255}},
        {"Label5", "背景:", "", {1560, 240}},
        {"Colorbox2", "", "ｸﾘｯｸすると色を選択できるぜ", {2085, 240, 495, 255}},
        {"Frame2", "ｻｳﾝﾄﾞの設定", "", {120, 2280, 5295, 1215}},
        {"Option1_0", "共通", "全般で指定したWAVﾌｧｲﾙを使うぞ", {120, 240}},
        {"Option1_1", "指定", "ｱｶｳﾝﾄ別にで指定したWAVﾌｧｲﾙを使うぞ", {1080, 240}},
        {"Option1_2", "無し", "ｻｳﾝﾄﾞを再生しないぞ", {2040, 240}},
        {"Label4", "WAVﾌｧｲﾙの場所:", "", {120, 600}},
        {"Wavbox", "", "直接入力するか、→の参照ボタンでWAVファイルを選べるぜ", {120, 840, 4680, 270}},
        {"Command3", "...", "参照", {4920, 840, 255, 255}},
        {"Check1", "ﾁｪｯｸする", "ここにチェックを入れないとメールのチェックをしないぜ", {120, 3600}},
        {"Check2", "ｺﾞﾐﾒｰﾙ練成する", "ここにチェックを入れないとｺﾞﾐﾒｰﾙ練成しないぜ", {1560, 3600}},
        {"Command1", "OK", "設定を保存して閉じるぞ", {3600, 3600, 855, 255}},
        {"Command2", "ｷｬﾝｾﾙ", "変更は保存せずに閉じるぞ", {4560, 3600, 855, 255}},
    };
    AccountEditor editor(services);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("ｱｶｳﾝﾄ"));
    EXPECT_TRUE(editor.isModal());
    // The design's window with the receiving and login column on its right.
    EXPECT_EQ(editor.size(), QSize(platform::twipsToPixelsX(8595), platform::twipsToPixelsY(3990)));
    for (const Row &row : rows) {
        auto *control = editor.findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        QString text;
        // Text is read as a button's text, a label's text, a group box's title or a line edit's
        // contents; any other control compares as empty.
        if (auto *b = qobject_cast<QAbstractButton *>(control))
            text = b->text();
        else if (auto *l = qobject_cast<QLabel *>(control))
            text = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(control))
            text = g->title();
        else if (auto *e = qobject_cast<QLineEdit *>(control))
            text = e->text();
        EXPECT_EQ(text, QString::fromUtf8(row.text)) << row.name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.tip)) << row.name;
        EXPECT_EQ(control->pos(), placedAt(control, row.at.left, row.at.top)) << row.name;
        if (row.at.width > 0) {
            EXPECT_EQ(control->size(), sizedAt(control, row.at.width, row.at.height)) << row.name;
        }
    }
    // Initial values of a new account.
    EXPECT_TRUE(editor.Option1[0]->isChecked());
    EXPECT_TRUE(editor.Check1->isChecked() && editor.Check2->isChecked());
    EXPECT_FALSE(editor.Command1->isEnabled());
    EXPECT_EQ(editor.Colorbox->color(), QColor(Qt::black));
    EXPECT_EQ(editor.Colorbox2->color(), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(editor.MailPassWord->echoMode(), QLineEdit::Password);
}

TEST_F(AccountsPageTest, TwentyAccountsNarrowTheNameColumn)
{
    storeAccounts(20);
    open();
    EXPECT_EQ(list().rowCount(), 20);
    // With twenty accounts, the name column is 4380 twips wide and the last column 320 twips.
    EXPECT_EQ(list().columnWidth(0), platform::twipsToPixelsX(4380));
    EXPECT_EQ(list().columnWidth(2), platform::twipsToPixelsX(320));
}

TEST_F(AccountsPageTest, RealModalEditorOpensOverTheWindow)
{
    storeAccounts(1);
    open();
    m_window->show();
    QString caption;
    // The edit click blocks in the modal editor, so this timer runs inside the editor's event
    // loop; it fills in a field and presses Escape, which closes the editor without storing.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<AccountEditor *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        caption = editor->windowTitle();
        editor->UserName->setText(QStringLiteral("hanako"));
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    pressRow(1);
    page().editbutton->click();
    EXPECT_EQ(caption, QStringLiteral("ｱｶｳﾝﾄ"));
    // The user name typed before Escape was not stored.
    EXPECT_EQ(settings::loadadata(1).Uname, QStringLiteral("user1"));
}

} // namespace
