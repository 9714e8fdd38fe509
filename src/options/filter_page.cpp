#include "options/filter_page.h"

#include "filter/rule_lines.h"
#include "filter/rule_warnings.h"
#include "options/controls.h"
#include "options/user_guide.h"
#include "settings/list_files.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

namespace options {
namespace {

QPlainTextEdit *makeTextArea(QWidget *parent, const QString &name, const QString &tip, Twips at)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    // Tab moves on to the next control, as in the other boxes.
    box->setTabChangesFocus(true);
    place(box, at);
    return box;
}

// The box works with line breaks; the files separate lines with CR LF. A lone CR or LF
// (a file edited elsewhere) becomes a line break as well.
QString toBoxText(const QString &fileText)
{
    QString text = fileText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString toFileText(const QString &boxText)
{
    QString text = boxText;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// More than this many doubtful conditions would not fit on the screen; the rest are counted.
constexpr qsizetype kWarningsShown = 8;

QString warningText(const QList<filter::RuleWarning> &warnings)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("フィルタに、思った通りに働かない行があるぜ。") + crlf;
    for (qsizetype i = 0; i < warnings.size() && i < kWarningsShown; ++i) {
        const filter::RuleWarning &w = warnings[i];
        text += crlf + QStringLiteral("%1行目: %2").arg(QString::number(w.lineNumber), w.condition) + crlf;
        text += QStringLiteral("  ") + filter::ruleSlipText(w.slip) + crlf;
    }
    if (warnings.size() > kWarningsShown)
        text += crlf + QStringLiteral("ほかにも%1個あるぞ。").arg(warnings.size() - kWarningsShown) + crlf;
    text += crlf + QStringLiteral("このまま保存するか？") + crlf;
    text += QStringLiteral("「いいえ」で戻って直せるぜ。");
    return text;
}

} // namespace

FilterPage::FilterPage(OptionServices &services, QWidget *parent)
    : QFrame(parent), userGuide(userGuidePath()), m_services(services)
{
    makeLabel(this, QStringLiteral("Label10"), QStringLiteral("ゴミメールフィルタ:"), {120, 200, 3000, 255});
    GuideBt = makeButton(this, QStringLiteral("GuideBt"), QStringLiteral("「読んでね.txt」を開く"),
                         QStringLiteral("フィルタの書き方や使い方の説明を開くぜ"), {3240, 60, 2295, 345});
    filterbox = makeTextArea(this, QStringLiteral("filterbox"),
                             QStringLiteral("フィルタの詳細は「読んでね.txt」を見てくれよな"), {120, 440, 5415, 3255});
    filterbox->setLineWrapMode(QPlainTextEdit::NoWrap);
    filterbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    filterbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    option10 = makeCheck(this, QStringLiteral("option10"),
                         QStringLiteral("チェックモード(リストに○を付けるだけで削除しません)"),
                         QStringLiteral("○だけ付けて、削除は自分でって言う使い方もできるよ"), {120, 3795, 5295, 255});
    Command4 = makeButton(this, QStringLiteral("Command4"), QStringLiteral("フィルタを初期設定に戻す"),
                          QStringLiteral("フィルタを初期設定に戻すぜ"), {120, 4155, 2415, 375});
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("「ゴミメール.txt」を開く"),
                          QStringLiteral("追記していくから自由に編集していいぜ"), {2760, 4155, 2775, 375});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("フィルタ免除メールアドレス:"), {120, 4680, 5415, 255});
    exembox = makeTextArea(this, QStringLiteral("exembox"),
                           QStringLiteral("ここに書いたメールアドレスからのメールにはフィルタを適用しないぜ"),
                           {120, 5040, 5415, 975});
    exembox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    exembox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(Command4, &QPushButton::clicked, this, [this] {
        // Replaced through the cursor so Ctrl+Z brings the user's rules back.
        QTextCursor cursor(filterbox->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(toBoxText(settings::defaultFilterText()));
    });
    connect(Command1, &QPushButton::clicked, this, &FilterPage::openJunkLog);
    connect(GuideBt, &QPushButton::clicked, this, &FilterPage::openUserGuide);
}

void FilterPage::setFilterText(const QString &text)
{
    filterbox->setPlainText(toBoxText(text));
}

QString FilterPage::filterText() const
{
    return toFileText(filterbox->toPlainText());
}

void FilterPage::setExemptText(const QString &text)
{
    exembox->setPlainText(toBoxText(text));
}

QString FilterPage::exemptText() const
{
    return toFileText(exembox->toPlainText());
}

bool FilterPage::confirmRules()
{
    const QList<filter::RuleWarning> warnings = filter::ruleWarnings(filter::splitRuleLines(filterText()));
    if (warnings.isEmpty())
        return true;
    const platform::MsgResult answer = m_services.dialogs.message(
        {warningText(warnings), QStringLiteral("ポムク"), platform::MsgIcon::Exclamation,
         platform::MsgButtons::YesNo, 1});
    if (answer == platform::MsgResult::Yes)
        return true;
    // Back to the end of the first doubtful line, where a stray blank would be.
    const QTextBlock block = filterbox->document()->findBlockByNumber(warnings.first().lineNumber - 1);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    filterbox->setTextCursor(cursor);
    filterbox->ensureCursorVisible();
    filterbox->setFocus();
    return false;
}

void FilterPage::openJunkLog()
{
    // Before the checker has removed any junk there is no log: nothing to open, no message.
    const QString path = settings::dataFilePath(settings::kJunkLogFileName);
    if (!QFileInfo(path).isFile() || !m_services.openFile)
        return;
    m_services.openFile(path);
}

void FilterPage::openUserGuide()
{
    // Like the junk log: a guide that is not there opens nothing.
    if (!QFileInfo(userGuide).isFile() || !m_services.openFile)
        return;
    m_services.openFile(userGuide);
}

} // namespace options
