/*
 * Drives the options window through its own controls against an empty temporary store, then checks
 * what it shows, which message boxes it raises through the scripted dialogs, and what it leaves in
 * the store and the data files. Each test opens a fresh window with openWindow(), so the fixture's
 * memory keyring, scripted pickers and open callback are used in place of the desktop. Settings
 * and files are seeded before openWindow(), because each test checks what the window shows right
 * after it is built. Apart from the two reset buttons, which write at once, only OK writes. That
 * is why tests check the absence of the store file as often as its contents.
 */
#include "option_fixture.h"

#include "platform/codepage.h"
#include "platform/twips.h"
#include "settings/general_settings.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"
#include "options/controls.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace options;
using settings::readSetting;

namespace {

// Same marker that fileBytes returns for a missing file. It is also passed to readSetting as the
// fallback, so a missing key reads as this text.
const QString kAbsent = QStringLiteral("<absent>");

// What a control shows as its text, whatever its kind.
QString textOf(QWidget *w)
{
    // Any button kind reports text(), a label its text and a group box its title. Every other
    // kind, such as a line edit, combo box or table, gives an empty string, which is why rows for
    // those controls expect "".
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return QString();
}

TEST_F(OptionWindowTest, EmptyStoreShowsTheEditorsDefaults)
{
    auto w = openWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OPTION"));
    // No account yet: the editor opens where the first one is added.
    EXPECT_EQ(w->currentPage(), 1);
    EXPECT_TRUE(w->general->isHidden());
    EXPECT_FALSE(w->accounts->isHidden());
    EXPECT_TRUE(w->filter->isHidden());
    // The opening page's tab is drawn in pure green (0,255,0) through its palette, and tab 0 is
    // not.
    EXPECT_TRUE(w->Tab1[1]->isChecked());
    EXPECT_EQ(w->Tab1[1]->palette().color(QPalette::Button), QColor(0, 255, 0));
    EXPECT_NE(w->Tab1[0]->palette().color(QPalette::Button), QColor(0, 255, 0));

    // A new store: a check every 10 minutes and a check at start, and error boxes shown.
    for (int k = 1; k <= 12; ++k) {
        // Switch 10 lives on the filter page and every other numbered switch on the general page,
        // so the loop picks the box by k. Only switches 5 and 6 start ticked.
        const QCheckBox *box = k == 10 ? w->filter->option10 : w->general->option[k];
        EXPECT_EQ(box->isChecked(), k == 5 || k == 6) << "option" << k;
    }
    EXPECT_FALSE(w->general->AutoStart->isChecked());
    EXPECT_EQ(w->general->timerbox1->text(), QStringLiteral("10"));
    EXPECT_EQ(w->general->timerbox2->text(), QStringLiteral("0"));
    // timerbox2 starts at 0 and disabled because switch 1, which it follows, starts off.
    EXPECT_FALSE(w->general->timerbox2->isEnabled());
    EXPECT_EQ(w->general->timerbox3->text(), QStringLiteral("1"));
    // Both sound boxes and their buttons start disabled since switches 2 and 11 start off.
    EXPECT_FALSE(w->general->Wavbox->isEnabled());
    EXPECT_FALSE(w->general->Command6->isEnabled());
    EXPECT_TRUE(w->OkBt->isEnabled());
    // Default hot keys run Ctrl+F2 to Ctrl+F7 across slots 0 to 5; slot 5, for example, gets F7 as
    // 5+2.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(w->general->cmb_Key[slot]->currentText(), QStringLiteral("Ctrl+F%1 キー").arg(slot + 2));
    // Slots 0 to 4 offer all 59 hot key entries, while slot 5 offers 58 because it lacks the "無し"
    // entry.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(w->general->cmb_Key[slot]->count(), 59);
    EXPECT_EQ(w->general->cmb_Key[5]->count(), 58);
    // With no filter file, the box shows the default filter text and the exempt box is empty.
    EXPECT_EQ(w->filter->filterText(), settings::defaultFilterText());
    EXPECT_EQ(w->filter->exemptText(), QString());
    EXPECT_EQ(w->accounts->accountList->rowCount(), 0);
    // Account list column widths are set in twips, 4640 and 320, and converted on the X axis.
    EXPECT_EQ(w->accounts->accountList->columnWidth(0), platform::twipsToPixelsX(4640));
    EXPECT_EQ(w->accounts->accountList->columnWidth(1), platform::twipsToPixelsX(320));
    EXPECT_FALSE(QFile::exists(settings::storeFilePath())) << "opening writes nothing";
}

TEST_F(OptionWindowTest, EveryControlHasItsTextTooltipAndPlace)
{
    // Name to look up, expected text through textOf, expected tooltip, and layout in twips. A left
    // of -1 skips every place and size check for that row.
    struct Row {
        const char *name;
        const char *text;
        const char *tip;
        Twips at; // width 0: natural size, only the position is checked
    };
    // Positions are relative to each control's parent, as QWidget::pos() is, so controls inside
    // Frame1, Frame2 or a page use small offsets. All three page frames share one rectangle below
    // the tab row.
    const Row rows[] = {
        {"Tab1_0", "全般", "", {0, 0, 1575, 375}},
        {"Tab1_1", "ｱｶｳﾝﾄ", "", {1680, 0, 1575, 375}},
        {"Tab1_2", "ｺﾞﾐﾒｰﾙﾌｨﾙﾀ", "", {3360, 0, 1575, 375}},
        {"Command5", "ポムクカウンタのクリア", "バージョン情報で表示される削除メール総数のカウンタを0に戻すぜ", {120, 6600, 2055, 375}},
        {"OkBt", "OK", "設定を保存して閉じるぞ", {3240, 6600, 1095, 375}},
        {"CancelBt", "ｷｬﾝｾﾙ", "ｱｶｳﾝﾄ以外の変更は保存せずに閉じるぞ", {4440, 6600, 1095, 375}},
        {"frm_Opt_0", "", "", {0, 360, 5655, 6135}},
        {"timerbox1", "", "0なら自動でﾁｪｯｸしないぜ", {120, 240, 495, 270}},
        {"Label3", "分おきにチェック", "", {720, 255}},
        {"Label6", "タイムアップ", "", {120, 600}},
        {"timerbox3", "", "この時間が経過すると次のアカウントをチェックするぜ", {1140, 550, 495, 270}},
        {"Label2", "分", "", {1680, 600}},
        {"option12", "ﾎﾟｯﾌﾟｱｯﾌﾟ中はﾁｪｯｸしない", "ポップアップ中は指定時間毎のチェックをしないぜ", {120, 840}},
        {"option6", "最前面表示", "俺がいつも見えるよ", {120, 1200}},
        {"option5", "起動時にﾒｰﾙ確認", "起動すると自動的にﾒｰﾙをﾁｪｯｸするぞ", {2880, 240}},
        {"option3", "ｴﾗｰﾒｯｾｰｼﾞは表示しない", "ｴﾗｰで接続できなくても報告ないぜ", {2880, 480}},
        {"option7", "終了時にﾀﾞｲｱﾛｸﾞを表示しない", "チェックするとWindowsの終了時に自動的に終了するぞ", {2880, 720}},
        {"option8", "ログ表示ボタン有効", "ポップアップに「ログ表示」ボタンを表示するぞ", {2880, 960}},
        {"AutoStart", "ログイン時に起動", "ログインすると自動的に俺が起動するぜ", {2880, 1200}},
        {"Frame2", "ﾒｰﾙ到着時", "", {120, 1560, 5415, 2175}},
        {"Label5_0", "ﾒｰﾗｰ1:", "", {240, 3960}},
        {"Mailerbox_1", "", "直接入力するか、→の参照ボタンでﾒｰﾗｰを選べるぜ", {840, 3960, 4395, 270}},
        {"RefBt_1", "...", "参照", {5280, 3960, 255, 255}},
        {"Label5_1", "ﾒｰﾗｰ2:", "", {240, 4320}},
        {"Mailerbox_2", "", "直接入力するか、→の参照ボタンでﾒｰﾗｰを選べるぜ", {840, 4320, 4395, 270}},
        {"RefBt_2", "...", "参照", {5280, 4320, 255, 255}},
        {"Frame1", "起動ｷｰ", "", {120, 4680, 5415, 1335}},
        {"option4", "ｺﾞﾐﾒｰﾙ練成", "メール到着時に対象アカウントにゴミメールがあれば練成するぜ", {120, 240}},
        {"Command3", "リスト列幅を初期設定に戻す", "ﾎﾟｯﾌﾟｱｯﾌﾟのﾘｽﾄの列幅を初期設定に戻すぜ", {2760, 160, 2535, 375}},
        {"option1", "ﾎﾟｯﾌﾟｱｯﾌﾟ", "ﾎﾟｯﾌﾟｱｯﾌﾟを表示するぞ", {120, 600}},
        {"timerbox2", "", "0にするとﾎﾞﾀﾝを押すまで消えないぞ", {1320, 600, 495, 270}},
        {"Label4", "秒後に閉じる", "", {1920, 675}},
        {"option9", "ｱｶｳﾝﾄ別 降順", "最新メールから順に並べるぜ", {3120, 600}},
        {"option2", "ｻｳﾝﾄﾞ", "音を鳴らすぜ", {120, 960}},
        {"Label7", "WAVﾌｧｲﾙ:", "", {120, 1200}},
        {"Wavbox", "", "直接入力するか、→の参照ボタンでWAVファイルを選べるぜ", {960, 1200, 3960, 270}},
        {"Command2", "...", "参照", {5040, 1200, 255, 255}},
        {"option11", "ｺﾞﾐﾒｰﾙ練成後ｻｳﾝﾄﾞ", "ゴミメールを練成した後に音を鳴らすぜ", {120, 1560}},
        {"Label8", "WAVﾌｧｲﾙ:", "", {120, 1800}},
        {"Wavbox2", "", "直接入力するか、→の参照ボタンでWAVファイルを選べるぜ", {960, 1800, 3960, 270}},
        {"Command6", "...", "参照", {5040, 1800, 255, 255}},
        {"cmb_Key_0", "", "", {960, 240}},
        {"cmb_Key_1", "", "", {960, 600}},
        {"cmb_Key_2", "", "", {960, 960}},
        {"cmb_Key_3", "", "", {3480, 240}},
        {"cmb_Key_4", "", "", {3480, 600}},
        {"cmb_Key_5", "", "", {3480, 960}},
        {"Label9_0", "設定:", "", {-1, -1}},
        {"Label9_1", "ﾒｰﾙﾁｪｯｸ:", "", {-1, -1}},
        {"Label9_2", "ﾎﾟｯﾌﾟｱｯﾌﾟ:", "", {-1, -1}},
        {"Label9_3", "ﾒｰﾗｰ1:", "", {-1, -1}},
        {"Label9_4", "ﾒｰﾗｰ2:", "", {-1, -1}},
        {"Label9_5", "終了:", "", {-1, -1}},
        {"frm_Opt_1", "", "", {0, 360, 5655, 6135}},
        {"accountList", "", "ﾀﾞﾌﾞﾙｸﾘｯｸは編集と同じです", {120, 240, 5415, 5415}},
        {"addbutton", "追加", "ｱｶｳﾝﾄを新しく追加するぞ", {120, 5760, 855, 255}},
        {"editbutton", "編集", "選択したｱｶｳﾝﾄの登録情報を編集するぞ", {1080, 5760, 855, 255}},
        {"delbutton", "削除", "選択したｱｶｳﾝﾄを削除するぞ", {2040, 5760, 855, 255}},
        {"frm_Opt_2", "", "", {0, 360, 5655, 6135}},
        {"Label10", "ゴミメールフィルタ:", "", {120, 200, 3000, 255}},
        {"GuideBt", "「読んでね.txt」を開く", "フィルタの書き方や使い方の説明を開くぜ", {3240, 60, 2295, 345}},
        {"filterbox", "", "フィルタの詳細は「読んでね.txt」を見てくれよな", {120, 440, 5415, 3255}},
        {"option10", "チェックモード(リストに○を付けるだけで削除しません)", "○だけ付けて、削除は自分でって言う使い方もできるよ", {120, 3795, 5295, 255}},
        {"Command4", "フィルタを初期設定に戻す", "フィルタを初期設定に戻すぜ", {120, 4155, 2415, 375}},
        {"Command1", "「ゴミメール.txt」を開く", "追記していくから自由に編集していいぜ", {2760, 4155, 2775, 375}},
        {"Label1", "フィルタ免除メールアドレス:", "", {120, 4680, 5415, 255}},
        {"exembox", "", "ここに書いたメールアドレスからのメールにはフィルタを適用しないぜ", {120, 5040, 5415, 975}},
    };
    auto w = openWindow();
    // The window is 5655 by 7080 twips, and each side is converted on its own axis.
    EXPECT_EQ(w->size(), QSize(platform::twipsToPixelsX(5655), platform::twipsToPixelsY(7080)));
    for (const Row &row : rows) {
        // The lookup by objectName searches all descendants. A missing name stops the test, since
        // the following checks would use a null pointer.
        auto *control = w->findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(textOf(control), QString::fromUtf8(row.text)) << row.name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.tip)) << row.name;
        // The Label9 rows carry -1, so only their text and tooltip are checked.
        if (row.at.left < 0)
            continue;
        // placedAt adds the control's "layoutShift" property, so a control the window moved clear
        // of a frame border still matches.
        EXPECT_EQ(control->pos(), placedAt(control, row.at.left, row.at.top)) << row.name;
        if (row.at.width > 0) {
            // The expected height gets the control's "layoutGrowth" property added. Rows with
            // width 0 are left at their natural size.
            EXPECT_EQ(control->size(), sizedAt(control, row.at.width, row.at.height)) << row.name;
        }
    }
    // The combo rows give only a position, so the first combo's width of 1785 twips is checked
    // here on its own.
    EXPECT_EQ(w->general->cmb_Key[0]->width(), platform::twipsToPixelsX(1785));
}

TEST_F(OptionWindowTest, InvalidTimerBoxDisablesOk)
{
    auto w = openWindow();
    // Each box is tried alone while the other two hold valid text.
    QLineEdit *boxes[3] = {w->general->timerbox1, w->general->timerbox2, w->general->timerbox3};
    struct Row {
        const char *text;
        bool valid;
    };
    // Valid means a whole number from 0 to 32767, with surrounding spaces allowed. Empty text,
    // letters, "-1", "40000", "1.5" and "12x" all fail.
    const Row rows[] = {{"", false},     {"abc", false},   {"-1", false}, {"40000", false}, {"1.5", false},
                        {"32767", true}, {" 15 ", true},   {"0", true},   {"12x", false}};
    // timerbox2 is disabled on an empty store yet is still validated, so a bad value in it also
    // turns OK off.
    for (QLineEdit *box : boxes) {
        for (const Row &row : rows) {
            box->setText(QString::fromLatin1(row.text));
            EXPECT_EQ(w->OkBt->isEnabled(), row.valid) << box->objectName().toStdString() << " '" << row.text << "'";
        }
        // The box is reset to a valid value so the next box's rows start with OK enabled.
        box->setText(QStringLiteral("1"));
    }

    // OK comes back only when the last invalid box is fixed.
    boxes[0]->setText(QString());
    // Boxes 0 and 2 are invalid at the same time. Fixing box 0 must leave OK off until box 2 is
    // fixed too, and Cancel stays enabled throughout.
    boxes[2]->setText(QStringLiteral("40000"));
    boxes[0]->setText(QStringLiteral("5"));
    EXPECT_FALSE(w->OkBt->isEnabled());
    EXPECT_TRUE(w->CancelBt->isEnabled());
    boxes[2]->setText(QStringLiteral("15"));
    EXPECT_TRUE(w->OkBt->isEnabled());
    // Invalid input only disables OK; it raises no message box.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OptionWindowTest, DependentControlsFollowTheirSwitch)
{
    // Storing switch 1 as on with a close timer of 30 shows that the stored value reaches
    // timerbox2 and that the box is enabled.
    settings::writeSetting(QStringLiteral("Option1value"), QStringLiteral("1"));
    settings::writeSetting(QStringLiteral("Closetimerval"), QStringLiteral("30"));
    auto w = openWindow();
    GeneralPage &g = *w->general;
    EXPECT_TRUE(g.timerbox2->isEnabled());
    EXPECT_EQ(g.timerbox2->text(), QStringLiteral("30"));

    // Turning switch 1 off disables timerbox2 and sets it to 0. Turning it back on re-enables the
    // box but leaves 0 rather than restoring 30.
    g.option[1]->click();
    EXPECT_FALSE(g.timerbox2->isEnabled());
    EXPECT_EQ(g.timerbox2->text(), QStringLiteral("0"));
    g.option[1]->click();
    EXPECT_TRUE(g.timerbox2->isEnabled());
    EXPECT_EQ(g.timerbox2->text(), QStringLiteral("0"));

    // Switch 2 enables only the first sound box and its button. The second pair stays disabled
    // until switch 11 is ticked.
    g.option[2]->click();
    EXPECT_TRUE(g.Wavbox->isEnabled() && g.Command2->isEnabled());
    EXPECT_FALSE(g.Wavbox2->isEnabled() || g.Command6->isEnabled());
    g.option[11]->click();
    EXPECT_TRUE(g.Wavbox2->isEnabled() && g.Command6->isEnabled());
    g.option[2]->click();
    EXPECT_FALSE(g.Wavbox->isEnabled() || g.Command2->isEnabled());

    // Switch 1 ends off, so OK saves 0 for both the switch and the close timer.
    g.option[1]->click();
    w->OkBt->click();
    EXPECT_EQ(readSetting(QStringLiteral("Option1value")), QStringLiteral("0"));
    EXPECT_EQ(readSetting(QStringLiteral("Closetimerval")), QStringLiteral("0"));
}

TEST_F(OptionWindowTest, PagesFollowTheTabs)
{
    auto w = openWindow();
    // The order 2, 1, 0 starts away from page 1, the opening page, so every click changes the
    // page.
    for (int k : {2, 1, 0}) {
        w->Tab1[k]->click();
        EXPECT_EQ(w->currentPage(), k);
        for (int i = 0; i < 3; ++i) {
            // Only the clicked tab is green, and only its frm_Opt_k frame is shown.
            EXPECT_EQ(w->Tab1[i]->palette().color(QPalette::Button) == QColor(0, 255, 0), i == k);
            EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("frm_Opt_%1").arg(i))->isHidden(), i != k);
        }
    }
    // The selected tab is drawn in exactly that green.
    w->Tab1[1]->click();
    // Grabbing the rendered button checks the painted colour, not only the palette. The sample
    // point is a sixth of the way across and halfway down.
    const QImage tab = w->Tab1[1]->grab().toImage();
    EXPECT_EQ(QColor(tab.pixel(tab.width() / 6, tab.height() / 2)), QColor(0, 255, 0));
}

TEST_F(OptionWindowTest, DuplicateHotKeysAreRefusedAndNothingIsWritten)
{
    auto w = openWindow();
    // Slots 1 and 3 take the same entry, so OK must refuse.
    w->general->cmb_Key[1]->setCurrentIndex(5); // Ctrl+F
    w->general->cmb_Key[3]->setCurrentIndex(5);
    w->general->option[5]->setChecked(true);
    w->OkBt->click();
    // One exclamation box with only an OK button is shown and the result stays Rejected. Neither
    // the store nor the filter file is created, so the clash check runs before anything is
    // written.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("起動キーが重複しています"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.shown[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(settings::storeFilePath()));
    EXPECT_EQ(fileBytes(settings::kFilterFileName), QByteArray("<absent>"));

    // Five slots off is no clash.
    for (int slot = 0; slot < 5; ++slot)
        w->general->cmb_Key[slot]->setCurrentText(QStringLiteral("無し"));
    // Only "無し" is repeated now and slot 5 keeps its default, so OK goes through without a second
    // box.
    w->OkBt->click();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum%1").arg(slot)), QStringLiteral("0"));
    // Slot 5 keeps its default Ctrl+F7. Since Ctrl+F1 is numbered 112, the entries give 112+6 =
    // 118.
    EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum5")), QStringLiteral("118"));
}

TEST_F(OptionWindowTest, StoredHotKeysAreSelectedAndUnknownOnesFallToCtrlA)
{
    // Slot 5 has no "無し" entry, so a stored 0 there, like the unlisted 300 in slot 2, selects the
    // first entry, Ctrl+A. Slot 1 keeps 0 as "無し", and 227 maps to Shift+F16.
    settings::writeSetting(QStringLiteral("Hotkeynum5"), QStringLiteral("0"));
    settings::writeSetting(QStringLiteral("Hotkeynum0"), QStringLiteral("227"));
    settings::writeSetting(QStringLiteral("Hotkeynum1"), QStringLiteral("0"));
    settings::writeSetting(QStringLiteral("Hotkeynum2"), QStringLiteral("300"));
    auto w = openWindow();
    EXPECT_EQ(w->general->cmb_Key[5]->currentText(), QStringLiteral("Ctrl+A"));
    EXPECT_EQ(w->general->cmb_Key[0]->currentText(), QStringLiteral("Shift+F16 キー"));
    EXPECT_EQ(w->general->cmb_Key[1]->currentText(), QStringLiteral("無し"));
    EXPECT_EQ(w->general->cmb_Key[2]->currentText(), QStringLiteral("Ctrl+A"));
    w->general->cmb_Key[2]->setCurrentText(QStringLiteral("Ctrl+B"));
    // Saving writes the numbers of the shown entries: 65 for Ctrl+A in slot 5 and 66 for Ctrl+B.
    // The untouched 227 and 0 are written back as they were.
    w->OkBt->click();
    EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum5")), QStringLiteral("65"));
    EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum0")), QStringLiteral("227"));
    EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum1")), QStringLiteral("0"));
    EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum2")), QStringLiteral("66"));
}

TEST_F(OptionWindowTest, OkWritesEveryKeyAndBothFiles)
{
    // DustFilter and ExemList are seeded in the store to show that OK leaves them absent there,
    // while the filter texts go to their own files.
    settings::writeSetting(QStringLiteral("DustFilter"), QStringLiteral("old rules"));
    settings::writeSetting(QStringLiteral("ExemList"), QStringLiteral("old list"));
    auto w = openWindow();
    GeneralPage &g = *w->general;
    // Surrounding spaces are dropped on save, so " 15 " is stored as "15".
    g.timerbox1->setText(QStringLiteral(" 15 "));
    // Switch 1 starts off on a new store, so this click turns it on and enables timerbox2 before
    // it is filled.
    g.option[1]->click();
    g.timerbox2->setText(QStringLiteral("20"));
    g.timerbox3->setText(QStringLiteral("3"));
    // Switch 6 starts on and saves 0, switch 2 starts off and saves 1, and switch 12 and the
    // filter's switch 10 likewise save 1.
    g.option[6]->click();
    g.option[2]->click();
    g.option[12]->click();
    w->filter->option10->click();
    g.Mailerbox[1]->setText(QStringLiteral("/usr/bin/thunderbird -compose"));
    // Mailer paths are stored verbatim, spaces and comma included, unlike the timer boxes.
    g.Mailerbox[2]->setText(QStringLiteral("  /opt/メーラー/run,now  "));
    g.Wavbox->setText(QStringLiteral("/home/u/音/着信.wav"));
    g.Wavbox2->setText(QStringLiteral("/home/u/alc.wav"));
    g.cmb_Key[0]->setCurrentText(QStringLiteral("Ctrl+Z"));
    g.cmb_Key[4]->setCurrentText(QStringLiteral("Shift+F1 キー"));
    w->filter->filterbox->setPlainText(QStringLiteral("[Subject]>'未承認'\n#ｺﾒﾝﾄ\n"));
    // An empty exempt box still creates the exempt file, with no bytes in it.
    w->filter->exembox->setPlainText(QString());
    w->OkBt->click();

    EXPECT_EQ(w->result(), QDialog::Accepted);
    // These are all the keys OK writes, with accountno 0 since no account exists. Switches 3, 4,
    // 7, 8, 9 and 11 keep their unticked 0, and switch 5 keeps its default 1.
    const std::pair<const char *, QString> expected[] = {
        {"accountno", QStringLiteral("0")},
        {"Option1value", QStringLiteral("1")},
        {"Option2value", QStringLiteral("1")},
        {"Option3value", QStringLiteral("0")},
        {"Option4value", QStringLiteral("0")},
        {"Option5value", QStringLiteral("1")},
        {"Option6value", QStringLiteral("0")},
        {"Option7value", QStringLiteral("0")},
        {"Option8value", QStringLiteral("0")},
        {"Option9value", QStringLiteral("0")},
        {"Option10value", QStringLiteral("1")},
        {"Option11value", QStringLiteral("0")},
        {"Option12value", QStringLiteral("1")},
        {"Checktimerval", QStringLiteral("15")},
        {"Closetimerval", QStringLiteral("20")},
        {"Timeupval", QStringLiteral("3")},
        {"Mailerdir1", QStringLiteral("/usr/bin/thunderbird -compose")},
        {"Mailerdir2", QStringLiteral("  /opt/メーラー/run,now  ")},
        {"Wavdir", QStringLiteral("/home/u/音/着信.wav")},
        {"Wavdir_alc", QStringLiteral("/home/u/alc.wav")},
        {"Hotkeynum0", QStringLiteral("90")},
        {"Hotkeynum1", QStringLiteral("114")},
        {"Hotkeynum2", QStringLiteral("115")},
        {"Hotkeynum3", QStringLiteral("116")},
        {"Hotkeynum4", QStringLiteral("212")},
        {"Hotkeynum5", QStringLiteral("118")},
        {"DustFilter", kAbsent},
        {"ExemList", kAbsent},
    };
    settings::reloadStore();
    for (const auto &[key, value] : expected)
        EXPECT_EQ(readSetting(QString::fromLatin1(key), kAbsent), value) << key;
    // The filter text is written in the code page used by platform::toAnsi, with each "\n" turned
    // into "\r\n".
    EXPECT_EQ(fileBytes(settings::kFilterFileName), QByteArray("[Subject]>'\x96\xa2\x8f\xb3\x94\x46'\r\n#\xba\xd2\xdd\xc4\r\n"));
    EXPECT_EQ(fileBytes(settings::kExemptFileName), QByteArray());
}

TEST_F(OptionWindowTest, FileTextsComeBackByteForByte)
{
    // The files hold CRLF line ends, a blank line, a non-ASCII byte pair and, in the exempt list,
    // no final newline. All of these must survive a load and an unedited save untouched.
    const QByteArray filter("# rules\r\n[From]>'spam'\r\n\r\n[Subject]<JAP\r\n");
    const QByteArray exempt("a@example.jp\r\n\x82\xa0@b.jp");
    QFile f(settings::dataFilePath(settings::kFilterFileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(filter);
    f.close();
    QFile e(settings::dataFilePath(settings::kExemptFileName));
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.write(exempt);
    e.close();

    auto w = openWindow();
    // Loading decodes with platform::fromAnsi, and OK with no edits must give the same bytes back.
    EXPECT_EQ(w->filter->filterText(), platform::fromAnsi(filter));
    EXPECT_EQ(w->filter->exemptText(), platform::fromAnsi(exempt));
    w->OkBt->click();
    EXPECT_EQ(fileBytes(settings::kFilterFileName), filter);
    EXPECT_EQ(fileBytes(settings::kExemptFileName), exempt);
}

TEST_F(OptionWindowTest, EmptyFilterBoxWritesAnEmptyFile)
{
    auto w = openWindow();
    // clear() leaves the box empty rather than at the default text.
    w->filter->filterbox->clear();
    w->OkBt->click();
    EXPECT_EQ(fileBytes(settings::kFilterFileName), QByteArray());
    // An existing empty file reads as empty text, not as the default passed in, unlike the missing
    // file on a new store.
    EXPECT_EQ(settings::readListFile(settings::kFilterFileName, settings::defaultFilterText()), QString());
}

TEST_F(OptionWindowTest, FilterResetChangesOnlyTheBox)
{
    settings::writeListFile(settings::kFilterFileName, QStringLiteral("[From]>'x'"));
    {
        auto w = openWindow();
        // Command4 refills the box with the default text but does not touch the file, so Cancel
        // keeps the old contents.
        w->filter->Command4->click();
        EXPECT_EQ(w->filter->filterText(), settings::defaultFilterText());
        w->CancelBt->click();
        EXPECT_EQ(w->result(), QDialog::Rejected);
    }
    EXPECT_EQ(fileBytes(settings::kFilterFileName), QByteArray("[From]>'x'"));

    auto w = openWindow();
    w->filter->Command4->click();
    w->OkBt->click();
    // Only OK writes the default filter, encoded with toAnsi.
    EXPECT_EQ(fileBytes(settings::kFilterFileName), platform::toAnsi(settings::defaultFilterText()));
}

TEST_F(OptionWindowTest, ResetsAreWrittenAtOnceAndSurviveCancel)
{
    // Pomkucnt and the six grdWidth keys are seeded with values the resets must overwrite.
    settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("1234"));
    for (int c = 0; c < 6; ++c)
        settings::writeSetting(QStringLiteral("grdWidth%1").arg(c), QStringLiteral("999"));
    auto w = openWindow();

    // Command3 resets the popup list's column widths and Command5 the counter. Each reset is
    // confirmed by an information box.
    w->general->Command3->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("ポップアップのリストの列幅を初期設定に戻しました"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Information);

    w->Command5->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("ポムクカウンターを0にクリアしました"));
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("ポムク"));
    EXPECT_EQ(dialogs.shown[1].icon, platform::MsgIcon::Information);

    // Cancel after both resets still finds the reset values in the store, while Option3value stays
    // absent, so Cancel wrote none of the page values.
    w->CancelBt->click();
    settings::reloadStore();
    EXPECT_EQ(readSetting(QStringLiteral("Pomkucnt")), QStringLiteral("0"));
    // These are the six column widths Command3 writes, for columns 0 to 5.
    const char *widths[6] = {"260", "260", "130", "2740", "4770", "300"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(readSetting(QStringLiteral("grdWidth%1").arg(c)), QLatin1String(widths[c])) << c;
    EXPECT_EQ(readSetting(QStringLiteral("Option3value"), kAbsent), kAbsent);
}

TEST_F(OptionWindowTest, EscapeCancelsWithoutWriting)
{
    auto w = openWindow();
    // The window is shown so the key clicks reach its child edit.
    w->show();
    w->general->timerbox1->setText(QStringLiteral("9"));
    // Escape in a child box rejects and hides the dialog and writes nothing, even after an edit.
    QTest::keyClick(w->general->timerbox1, Qt::Key_Escape);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(QFile::exists(settings::storeFilePath()));

    // Enter in a box does not save either.
    auto again = openWindow();
    again->show();
    QTest::keyClick(again->general->timerbox1, Qt::Key_Return);
    // Return in a line edit does not trigger OK, so the window stays visible and no store is
    // written.
    EXPECT_FALSE(again->isHidden());
    EXPECT_FALSE(QFile::exists(settings::storeFilePath()));
}

TEST_F(OptionWindowTest, JunkLogOpensOnlyWhenItExists)
{
    auto w = openWindow();
    // With no junk log file, Command1 neither opens anything nor shows a box.
    w->filter->Command1->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    QFile log(settings::dataFilePath(settings::kJunkLogFileName));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    // An empty file is enough: its full data path goes to the open callback, which the fixture
    // records in opened.
    w->filter->Command1->click();
    EXPECT_EQ(opened, QStringList{settings::dataFilePath(settings::kJunkLogFileName)});
}

TEST_F(OptionWindowTest, FilePickersFillTheirOwnBoxOrNothing)
{
    // Both sound switches are seeded on so that Command2 and Command6 are enabled and can be
    // clicked.
    settings::writeSetting(QStringLiteral("Option2value"), QStringLiteral("1"));
    settings::writeSetting(QStringLiteral("Option11value"), QStringLiteral("1"));
    auto w = openWindow();
    GeneralPage &g = *w->general;
    g.Wavbox->setText(QStringLiteral("typed.wav"));

    // An empty answer is a cancel, and the box keeps the typed text.
    files.answers = {QString()};
    g.Command2->click();
    EXPECT_EQ(g.Wavbox->text(), QStringLiteral("typed.wav"));

    // Answers are taken in click order. Command6 gets the first, RefBt[2] the second, and RefBt[1]
    // gets the 255-character path, which is put in whole.
    files.answers = {QStringLiteral("/snd/alc.wav"), QStringLiteral("/usr/bin/mutt"), QString(255, u'p')};
    g.Command6->click();
    g.RefBt[2]->click();
    g.RefBt[1]->click();
    EXPECT_EQ(g.Wavbox2->text(), QStringLiteral("/snd/alc.wav"));
    EXPECT_EQ(g.Mailerbox[2]->text(), QStringLiteral("/usr/bin/mutt"));
    EXPECT_EQ(g.Mailerbox[1]->text(), QString(255, u'p'));

    // One request is made per click, including the cancelled one. Sound requests use the *.wav
    // pattern and are not limited to programs; mailer requests are.
    ASSERT_EQ(files.requests.size(), 4);
    EXPECT_EQ(files.requests[0].description, QStringLiteral("WAVﾌｧｲﾙ"));
    EXPECT_EQ(files.requests[0].pattern, QStringLiteral("*.wav"));
    EXPECT_EQ(files.requests[0].title, QStringLiteral("WAVﾌｧｲﾙの選択"));
    EXPECT_EQ(files.requests[1].title, QStringLiteral("WAVﾌｧｲﾙの選択"));
    EXPECT_EQ(files.requests[2].description, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ"));
    EXPECT_EQ(files.requests[2].title, QStringLiteral("ﾒｰﾗｰの選択"));
    EXPECT_TRUE(files.requests[2].programsOnly);
    EXPECT_FALSE(files.requests[0].programsOnly);
}

} // namespace
