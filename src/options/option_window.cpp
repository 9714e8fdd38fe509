/*
 * Runs the options dialog. Three checkable tab buttons in a button group switch between three
 * pages that share one rectangle. The constructor builds everything, loads the settings through
 * readoption and picks the first page. Every edit of a timer box is validated, and OK stays
 * disabled while any of the three is invalid. OK checks for clashing hot keys and doubtful filter
 * rules before saveoption runs, and accept follows only when saving succeeds. Cancel ends the
 * dialog with no saving step; the counter reset is written as soon as it is clicked.
 */
#include "options/option_window.h"

#include "options/accounts_page.h"
#include "options/autostart.h"
#include "options/controls.h"
#include "options/filter_page.h"
#include "options/general_page.h"
#include "options/window_frame.h"
#include "settings/general_settings.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace options {
namespace {

using settings::Program;

// All three pages use this rectangle, and showPage keeps just one of them visible.
constexpr Twips kPageRect{0, 360, 5655, 6135};

template <typename Page>
Page *makePage(QWidget *parent, OptionServices &services, int index)
{
    auto *page = new Page(services, parent);
    page->setObjectName(QStringLiteral("frm_Opt_%1").arg(index));
    page->setFrameStyle(QFrame::Box | QFrame::Sunken);
    place(page, kPageRect);
    // Each page stays hidden until showPage picks it.
    page->hide();
    return page;
}

QString optionKey(int k)
{
    return QStringLiteral("Option%1value").arg(k);
}

// A store whose general settings were never saved (the first run) starts with a check every
// 10 minutes and a check at start; a store saved before keeps what it holds or defaults to.
bool generalSettingsSaved()
{
    return settings::hasSetting(QStringLiteral("Checktimerval"));
}

qint16 readEditorOption(const QString &key, bool saved)
{
    // Only these two keys get first-run values; every other key is read normally, even on a first
    // run.
    if (!saved) {
        if (key == QLatin1String("Checktimerval"))
            return 10;
        if (key == QLatin1String("Option5value"))
            return 1;
    }
    return settings::readOption(key, Program::Editor);
}

// The keys timer boxes 1..3 edit.
QString timerKey(int k)
{
    // Index 0 is empty, so k must be 1 to 3.
    const char *const keys[4] = {nullptr, "Checktimerval", "Closetimerval", "Timeupval"};
    return QString::fromLatin1(keys[k]);
}

} // namespace

OptionWindow::OptionWindow(OptionServices &services, QWidget *parent)
    : QDialog(parent), m_services(services), m_defaultFilterText(settings::defaultFilterText())
{
    setObjectName(QStringLiteral("optionform"));
    setWindowTitle(QStringLiteral("OPTION"));
    setUpFixedWindow(this, 5655, 7080);

    // The wait cursor covers building and loading and is restored once readoption has finished.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    const QString tabTexts[3] = {QStringLiteral("全般"), QStringLiteral("ｱｶｳﾝﾄ"), QStringLiteral("ｺﾞﾐﾒｰﾙﾌｨﾙﾀ")};
    auto *tabs = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        Tab1[k] = makeButton(this, QStringLiteral("Tab1_%1").arg(k), tabTexts[k], QString(), {1680 * k, 0, 1575, 375});
        Tab1[k]->setCheckable(true);
        tabs->addButton(Tab1[k], k);
    }
    connect(tabs, &QButtonGroup::idClicked, this, &OptionWindow::showPage);

    general = makePage<GeneralPage>(this, services, 0);
    accounts = makePage<AccountsPage>(this, services, 1);
    filter = makePage<FilterPage>(this, services, 2);

    Command5 = makeButton(this, QStringLiteral("Command5"), QStringLiteral("ポムクカウンタのクリア"),
                          QStringLiteral("バージョン情報で表示される削除メール総数のカウンタを0に戻すぜ"),
                          {120, 6600, 2055, 375});
    OkBt = makeButton(this, QStringLiteral("OkBt"), QStringLiteral("OK"), QStringLiteral("設定を保存して閉じるぞ"),
                      {3240, 6600, 1095, 375});
    CancelBt = makeButton(this, QStringLiteral("CancelBt"), QStringLiteral("ｷｬﾝｾﾙ"),
                          QStringLiteral("ｱｶｳﾝﾄ以外の変更は保存せずに閉じるぞ"), {4440, 6600, 1095, 375});
    connect(Command5, &QPushButton::clicked, this, &OptionWindow::clearCounter);
    connect(OkBt, &QPushButton::clicked, this, &OptionWindow::okClicked);
    // Esc and the close box end the dialog through reject() as well.
    connect(CancelBt, &QPushButton::clicked, this, &QDialog::reject);

    // These are connected before readoption, so the setText calls made while loading already run
    // checkTimerbox and set OK's state for the stored values.
    for (int k = 1; k <= 3; ++k)
        connect(timerbox(k), &QLineEdit::textChanged, this, [this, k] { checkTimerbox(k); });

    accounts->setColumnWidths(settings::readOption(QStringLiteral("accountno"), Program::Editor));
    // The entries must exist before readoption, because selectHotKey searches them.
    general->fillHotKeyBoxes();
    readoption();

    QGuiApplication::restoreOverrideCursor();
    centreOnScreen(this);
    // Without an account there is nothing to check yet: the first thing to do is to add one.
    if (accounts->accountCount() == 0) {
        showPage(1);
        accounts->addbutton->setFocus();
    } else {
        showPage(0);
        Tab1[0]->setFocus();
    }
}

void OptionWindow::readoption()
{
    accounts->fillList(settings::readOption(QStringLiteral("accountno"), Program::Editor));

    const bool saved = generalSettingsSaved();
    // Key 10 belongs to the check box on the filter page, and the rest are on the general page.
    for (int k = 1; k <= 12; ++k) {
        const bool ticked = readEditorOption(optionKey(k), saved) != 0;
        if (k == 10)
            filter->option10->setChecked(ticked);
        else
            general->option[k]->setChecked(ticked);
    }
    // A missing filter file falls back to the default text captured at construction, and a missing
    // exempt file to empty text.
    filter->setFilterText(settings::readListFile(settings::kFilterFileName, m_defaultFilterText));
    filter->setExemptText(settings::readListFile(settings::kExemptFileName, QString()));
    // setChecked emits no clicked, so the enabled states are set explicitly once the boxes are
    // ticked.
    general->updateDependentControls();

    for (int k = 1; k <= 3; ++k)
        timerbox(k)->setText(QString::number(readEditorOption(timerKey(k), saved)));
    general->Mailerbox[1]->setText(settings::readSetting(QStringLiteral("Mailerdir1")));
    general->Mailerbox[2]->setText(settings::readSetting(QStringLiteral("Mailerdir2")));
    general->Wavbox->setText(settings::readSetting(QStringLiteral("Wavdir")));
    general->Wavbox2->setText(settings::readSetting(QStringLiteral("Wavdir_alc")));

    for (int slot = 0; slot < settings::kHotKeySlots; ++slot)
        general->selectHotKey(slot, settings::readHotKeyNumber(slot));
    general->AutoStart->setChecked(autostartEnabled());
}

bool OptionWindow::saveoption()
{
    // The filter texts go first: when one cannot be written the window stays open with the
    // user's text and the store is left alone, so OK can simply be pressed again.
    const std::pair<QString, QString> files[] = {{settings::kFilterFileName, filter->filterText()},
                                                 {settings::kExemptFileName, filter->exemptText()}};
    for (const auto &[name, text] : files) {
        if (!settings::writeListFile(name, text)) {
            // The filter page is brought forward, so the text that failed to save is what the user
            // sees.
            showPage(2);
            m_services.dialogs.message(
                {QStringLiteral("「%1」に書き込めなかったぜ\r\n%2\r\n"
                                "ディスクの空きと権限を確かめて、もう一度OKを押してくれよな")
                     .arg(name, settings::dataFilePath(name)),
                 QStringLiteral("ポムク"), platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
            return false;
        }
    }

    const settings::WriteBatch batch; // the store file is replaced once, when all is written
    settings::writeInt16(QStringLiteral("accountno"), static_cast<qint16>(accounts->accountCount()));
    for (int k = 1; k <= 12; ++k) {
        const QCheckBox *box = k == 10 ? filter->option10 : general->option[k];
        settings::writeSetting(optionKey(k), box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    settings::removeSetting(QStringLiteral("DustFilter"));
    settings::removeSetting(QStringLiteral("ExemList"));
    for (int k = 1; k <= 3; ++k) {
        bool ok = false;
        // Text that does not parse is skipped, and that key keeps what the store already holds.
        const qint16 value = timerbox(k)->text().trimmed().toShort(&ok);
        if (ok)
            settings::writeInt16(timerKey(k), value);
    }
    settings::writeSetting(QStringLiteral("Mailerdir1"), general->Mailerbox[1]->text());
    settings::writeSetting(QStringLiteral("Mailerdir2"), general->Mailerbox[2]->text());
    settings::writeSetting(QStringLiteral("Wavdir"), general->Wavbox->text());
    settings::writeSetting(QStringLiteral("Wavdir_alc"), general->Wavbox2->text());
    for (int slot = 0; slot < settings::kHotKeySlots; ++slot)
        settings::writeHotKeyNumber(slot, general->selectedHotKey(slot));
    // Only a change touches the entry: an entry the user switched off by hand stays theirs.
    if (general->AutoStart->isChecked() != autostartEnabled())
        setAutostart(general->AutoStart->isChecked(), checkerPathBesideEditor());
    return true;
}

void OptionWindow::checkTimerbox(int k)
{
    bool ok = false;
    const qint16 value = timerbox(k)->text().trimmed().toShort(&ok);
    // toShort accepts only values up to 32767, and negatives are rejected here too. For example, "
    // 15 " is valid once trimmed, while "-1", "40000" and "abc" are all invalid.
    m_timerInvalid[k] = !ok || value < 0;
    // OK is enabled only when all three boxes are valid at once.
    OkBt->setEnabled(!m_timerInvalid[1] && !m_timerInvalid[2] && !m_timerInvalid[3]);
}

QLineEdit *OptionWindow::timerbox(int k) const
{
    QLineEdit *const boxes[4] = {nullptr, general->timerbox1, general->timerbox2, general->timerbox3};
    return boxes[k];
}

QWidget *OptionWindow::page(int k) const
{
    QWidget *pages[3] = {general, accounts, filter};
    return pages[k];
}

void OptionWindow::showPage(int k)
{
    // The style's shading would tint a palette colour; the selected tab is exactly green.
    const QColor normal = Command5->palette().color(QPalette::Button);
    for (int i = 0; i < 3; ++i) {
        // The style sheet goes first: removing one restores the palette from before it.
        // With its own border the style draws no focus: the sheet shows it with the highlight.
        Tab1[i]->setStyleSheet(i == k ? QStringLiteral("QPushButton { background-color: %1; border: 1px solid "
                                                       "palette(shadow); border-radius: 2px; }"
                                                       "QPushButton:focus { border: 2px solid palette(highlight); }")
                                            .arg(selectedTabColor().name())
                                      : QString());
        // The palette is set alongside the style sheet, so the tab shows the right colour whether
        // or not a sheet is applied.
        QPalette p = Tab1[i]->palette();
        p.setColor(QPalette::Button, i == k ? selectedTabColor() : normal);
        Tab1[i]->setPalette(p);
    }
    Tab1[k]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        page(i)->setVisible(i == k);
    m_page = k;
}

bool OptionWindow::hotKeysClash() const
{
    // Each pair is compared once. Slots set to 0 never clash, so several slots can be switched off
    // at the same time, while two slots both on Ctrl+F2 (113) do clash.
    for (int a = 0; a < settings::kHotKeySlots; ++a)
        for (int b = a + 1; b < settings::kHotKeySlots; ++b)
            if (general->selectedHotKey(a) != 0 && general->selectedHotKey(a) == general->selectedHotKey(b))
                return true;
    return false;
}

void OptionWindow::okClicked()
{
    // The checks run before anything is written, so a refused OK leaves the files and the store
    // untouched.
    if (hotKeysClash()) {
        m_services.dialogs.message({QStringLiteral("起動キーが重複しています"), QStringLiteral("ポムク"),
                                    platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
        return;
    }
    if (!filter->confirmRules()) {
        // confirmRules has already placed the cursor, and showing page 2 makes it visible.
        showPage(2);
        filter->filterbox->setFocus();
        return;
    }
    // When saving fails, the dialog stays open with everything as the user left it.
    if (saveoption())
        accept();
}

void OptionWindow::clearCounter()
{
    // The counter is written at once, outside any batch, and Cancel does not restore it.
    settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("0"));
    m_services.dialogs.message({QStringLiteral("ポムクカウンターを0にクリアしました"), QStringLiteral("ポムク"),
                                platform::MsgIcon::Information, platform::MsgButtons::Ok, 0});
}

} // namespace options
