/*
 * Builds the general page in three parts: the top controls, the mail-arrival frame and the hot-key
 * frame. It then wires option1, option2 and option11 to updateDependentControls and chains the tab
 * order. The owning window loads and saves values through the public members. fillHotKeyBoxes must
 * run before selectHotKey or selectedHotKey, because the hot-key boxes start empty. The browse
 * buttons go through the file picker in the services, and the column-width reset writes the store
 * directly.
 */
#include "options/general_page.h"

#include "options/controls.h"
#include "options/hotkey_entries.h"
#include "settings/general_settings.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace options {

GeneralPage::GeneralPage(OptionServices &services, QWidget *parent) : QFrame(parent), m_services(services)
{
    buildTopControls();
    buildMailFrame();
    buildHotKeyFrame();

    // clicked comes only from the user, not from setChecked, so loading values never resets the
    // close time. Unticking the popup sets the close time to "0" before the box is disabled.
    connect(option[1], &QCheckBox::clicked, this, [this] {
        if (!option[1]->isChecked())
            timerbox2->setText(QStringLiteral("0"));
        updateDependentControls();
    });
    connect(option[2], &QCheckBox::clicked, this, &GeneralPage::updateDependentControls);
    connect(option[11], &QCheckBox::clicked, this, &GeneralPage::updateDependentControls);
    setFrameTabOrder();
}

void GeneralPage::setFrameTabOrder()
{
    // Tab goes down the left column and the right column at the top, then through each frame
    // from its start to its end, the mail programs' rows and the key frame, in the order the
    // eye reads them.
    const QList<QWidget *> order = {
        timerbox1, timerbox3, option[12], option[6], option[5], option[3], option[7], option[8], AutoStart,
        option[4], Command3, option[1], timerbox2, option[9], option[2], Wavbox, Command2, option[11], Wavbox2,
        Command6, Mailerbox[1], RefBt[1], Mailerbox[2], RefBt[2], cmb_Key[0], cmb_Key[1], cmb_Key[2], cmb_Key[3],
        cmb_Key[4], cmb_Key[5]};
    // Each pair links one control to the next, so the list's order becomes the Tab order from the
    // first control to the last.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void GeneralPage::buildTopControls()
{
    timerbox1 = makeTextBox(this, QStringLiteral("timerbox1"), QStringLiteral("0なら自動でﾁｪｯｸしないぜ"),
                            {120, 240, 495, 270});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("分おきにチェック"), {720, 255});
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("タイムアップ"), {120, 600});
    timerbox3 = makeTextBox(this, QStringLiteral("timerbox3"),
                            QStringLiteral("この時間が経過すると次のアカウントをチェックするぜ"), {1140, 550, 495, 270});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("分"), {1680, 600});
    option[12] = makeCheck(this, QStringLiteral("option12"), QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟ中はﾁｪｯｸしない"),
                           QStringLiteral("ポップアップ中は指定時間毎のチェックをしないぜ"), {120, 840});
    option[6] = makeCheck(this, QStringLiteral("option6"), QStringLiteral("最前面表示"),
                          QStringLiteral("俺がいつも見えるよ"), {120, 1200});
    option[5] = makeCheck(this, QStringLiteral("option5"), QStringLiteral("起動時にﾒｰﾙ確認"),
                          QStringLiteral("起動すると自動的にﾒｰﾙをﾁｪｯｸするぞ"), {2880, 240});
    option[3] = makeCheck(this, QStringLiteral("option3"), QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞは表示しない"),
                          QStringLiteral("ｴﾗｰで接続できなくても報告ないぜ"), {2880, 480});
    option[7] = makeCheck(this, QStringLiteral("option7"), QStringLiteral("終了時にﾀﾞｲｱﾛｸﾞを表示しない"),
                          QStringLiteral("チェックするとWindowsの終了時に自動的に終了するぞ"), {2880, 720});
    option[8] = makeCheck(this, QStringLiteral("option8"), QStringLiteral("ログ表示ボタン有効"),
                          QStringLiteral("ポップアップに「ログ表示」ボタンを表示するぞ"), {2880, 960});
    AutoStart = makeCheck(this, QStringLiteral("AutoStart"), QStringLiteral("ログイン時に起動"),
                          QStringLiteral("ログインすると自動的に俺が起動するぜ"), {2880, 1200});

    const QString mailerTip = QStringLiteral("直接入力するか、→の参照ボタンでﾒｰﾗｰを選べるぜ");
    // Index 0 is unused, so i matches the mailer number; the label names count from 0 while the
    // boxes and buttons count from 1.
    const int rowTop[3] = {0, 3960, 4320};
    for (int i = 1; i <= 2; ++i) {
        makeLabel(this, QStringLiteral("Label5_%1").arg(i - 1), QStringLiteral("ﾒｰﾗｰ%1:").arg(i), {240, rowTop[i]});
        Mailerbox[i] = makeTextBox(this, QStringLiteral("Mailerbox_%1").arg(i), mailerTip, {840, rowTop[i], 4395, 270});
        RefBt[i] = makeBrowseButton(this, QStringLiteral("RefBt_%1").arg(i), {5280, rowTop[i], 255, 255});
        // The box pointer is copied into the lambda, so each browse button fills its own row.
        QLineEdit *box = Mailerbox[i];
        connect(RefBt[i], &QPushButton::clicked, this, [this, box] { pickInto(box, mailerRequest()); });
    }
}

void GeneralPage::buildMailFrame()
{
    Frame2 = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("ﾒｰﾙ到着時"), {120, 1560, 5415, 2175});
    option[4] = makeCheck(Frame2, QStringLiteral("option4"), QStringLiteral("ｺﾞﾐﾒｰﾙ練成"),
                          QStringLiteral("メール到着時に対象アカウントにゴミメールがあれば練成するぜ"), {120, 240});
    Command3 = makeButton(Frame2, QStringLiteral("Command3"), QStringLiteral("リスト列幅を初期設定に戻す"),
                          QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟのﾘｽﾄの列幅を初期設定に戻すぜ"), {2760, 160, 2535, 375});
    option[1] = makeCheck(Frame2, QStringLiteral("option1"), QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟ"),
                          QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟを表示するぞ"), {120, 600});
    timerbox2 = makeTextBox(Frame2, QStringLiteral("timerbox2"), QStringLiteral("0にするとﾎﾞﾀﾝを押すまで消えないぞ"),
                            {1320, 600, 495, 270});
    makeLabel(Frame2, QStringLiteral("Label4"), QStringLiteral("秒後に閉じる"), {1920, 675});
    option[9] = makeCheck(Frame2, QStringLiteral("option9"), QStringLiteral("ｱｶｳﾝﾄ別 降順"),
                          QStringLiteral("最新メールから順に並べるぜ"), {3120, 600});
    option[2] = makeCheck(Frame2, QStringLiteral("option2"), QStringLiteral("ｻｳﾝﾄﾞ"),
                          QStringLiteral("音を鳴らすぜ"), {120, 960});
    const QString wavTip = QStringLiteral("直接入力するか、→の参照ボタンでWAVファイルを選べるぜ");
    makeLabel(Frame2, QStringLiteral("Label7"), QStringLiteral("WAVﾌｧｲﾙ:"), {120, 1200});
    Wavbox = makeTextBox(Frame2, QStringLiteral("Wavbox"), wavTip, {960, 1200, 3960, 270});
    Command2 = makeBrowseButton(Frame2, QStringLiteral("Command2"), {5040, 1200, 255, 255});
    option[11] = makeCheck(Frame2, QStringLiteral("option11"), QStringLiteral("ｺﾞﾐﾒｰﾙ練成後ｻｳﾝﾄﾞ"),
                           QStringLiteral("ゴミメールを練成した後に音を鳴らすぜ"), {120, 1560});
    makeLabel(Frame2, QStringLiteral("Label8"), QStringLiteral("WAVﾌｧｲﾙ:"), {120, 1800});
    Wavbox2 = makeTextBox(Frame2, QStringLiteral("Wavbox2"), wavTip, {960, 1800, 3960, 270});
    Command6 = makeBrowseButton(Frame2, QStringLiteral("Command6"), {5040, 1800, 255, 255});

    connect(Command2, &QPushButton::clicked, this, [this] { pickInto(Wavbox, wavFileRequest()); });
    connect(Command6, &QPushButton::clicked, this, [this] { pickInto(Wavbox2, wavFileRequest()); });
    connect(Command3, &QPushButton::clicked, this, &GeneralPage::resetColumnWidths);
    // This runs after every child exists, since it moves all of the frame's direct children.
    keepBelowCaption(Frame2);
}

void GeneralPage::buildHotKeyFrame()
{
    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("起動ｷｰ"), {120, 4680, 5415, 1335});
    struct Slot {
        const char *label;
        int left;
        int top;
    };
    // left and top are the box's position in twips; each label is put to the left of its box
    // afterwards.
    const Slot slots[6] = {{"設定:", 960, 240},    {"ﾒｰﾙﾁｪｯｸ:", 960, 600}, {"ﾎﾟｯﾌﾟｱｯﾌﾟ:", 960, 960},
                           {"ﾒｰﾗｰ1:", 3480, 240}, {"ﾒｰﾗｰ2:", 3480, 600}, {"終了:", 3480, 960}};
    QLabel *labels[6];
    for (int slot = 0; slot < 6; ++slot) {
        cmb_Key[slot] = new QComboBox(Frame1);
        cmb_Key[slot]->setObjectName(QStringLiteral("cmb_Key_%1").arg(slot));
        cmb_Key[slot]->setMaxVisibleItems(16);
        // A height of 0 keeps the combo box's natural height, and the width is fixed at 1785
        // twips.
        place(cmb_Key[slot], {slots[slot].left, slots[slot].top, 1785, 0});
        // The label ends just before its box, as the layout pairs them.
        labels[slot] = makeLabel(Frame1, QStringLiteral("Label9_%1").arg(slot), QString::fromUtf8(slots[slot].label),
                                 {0, slots[slot].top});
        labels[slot]->setFixedHeight(cmb_Key[slot]->height());
        // The label takes the box's height and ends 4 pixels before the box, level with its top.
        labels[slot]->move(cmb_Key[slot]->x() - labels[slot]->width() - 4, cmb_Key[slot]->y());
    }
    // A label wider than the room the layout leaves ("ﾎﾟｯﾌﾟｱｯﾌﾟ:") would cross the frame's
    // border: its column moves right by what is missing.
    const int innerLeft = insideOf(Frame1).left() + 3;
    for (int column = 0; column < 2; ++column) {
        int lacking = 0;
        // Over a column's three labels, lacking is the largest overhang past the inner left. For
        // example, an inner left of 10 and a label at x 4 give 6, and the whole column moves 6
        // pixels so labels and boxes stay aligned.
        for (int slot = column * 3; slot < column * 3 + 3; ++slot)
            lacking = std::max(lacking, innerLeft - labels[slot]->x());
        // With nothing lacking, the column is left exactly where the layout put it.
        for (int slot = column * 3; lacking > 0 && slot < column * 3 + 3; ++slot) {
            shiftFromLayout(cmb_Key[slot], QPoint(lacking, 0));
            shiftFromLayout(labels[slot], QPoint(lacking, 0));
        }
    }
    // This runs after the horizontal shifts, so the vertical fit sees the final positions.
    keepBelowCaption(Frame1);
}

void GeneralPage::fillHotKeyBoxes()
{
    for (int slot = 0; slot < 6; ++slot) {
        QComboBox *box = cmb_Key[slot];
        // Updates are paused while the 59 entries (58 for the exit slot) are added one by one.
        box->setUpdatesEnabled(false);
        box->clear();
        for (const HotKeyEntry &entry : hotKeyEntries(slot))
            box->addItem(entry.text, int(entry.number));
        box->setCurrentIndex(0);
        box->setUpdatesEnabled(true);
    }
}

void GeneralPage::selectHotKey(int slot, qint16 number)
{
    // findData returns the first match, or -1 when there is none, and then the current selection
    // stays.
    const int index = cmb_Key[slot]->findData(int(number));
    if (index >= 0)
        cmb_Key[slot]->setCurrentIndex(index);
}

qint16 GeneralPage::selectedHotKey(int slot) const
{
    // A box with no current item gives an invalid variant, which reads as 0.
    return static_cast<qint16>(cmb_Key[slot]->currentData().toInt());
}

void GeneralPage::updateDependentControls()
{
    timerbox2->setEnabled(option[1]->isChecked());
    Wavbox->setEnabled(option[2]->isChecked());
    Command2->setEnabled(option[2]->isChecked());
    Wavbox2->setEnabled(option[11]->isChecked());
    Command6->setEnabled(option[11]->isChecked());
}

void GeneralPage::pickInto(QLineEdit *box, const FileRequest &request)
{
    // An empty path, such as a cancelled picker, leaves the box as it was.
    const QString path = m_services.files.pickFile(window(), request);
    if (!path.isEmpty())
        box->setText(path);
}

void GeneralPage::resetColumnWidths()
{
    {
        const settings::WriteBatch batch;
        for (int column = 0; column < 6; ++column) {
            // The keys are grdWidth numbered 0 to 5, and each one gets the editor's default for
            // that key.
            const QString key = settings::numberedKey(QStringLiteral("grdWidth"), column);
            settings::writeSetting(key, settings::defaultValue(key, settings::Program::Editor));
        }
    }
    m_services.dialogs.message({QStringLiteral("ポップアップのリストの列幅を初期設定に戻しました"),
                                QStringLiteral("ポムク"), platform::MsgIcon::Information, platform::MsgButtons::Ok, 0});
}

} // namespace options
