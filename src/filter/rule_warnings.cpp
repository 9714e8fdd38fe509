#include "filter/rule_warnings.h"

#include "filter/rule_syntax.h"

#include <algorithm>
#include <optional>

namespace filter {
namespace {

// The documented form is '未承認'; double quotes are the other form a user is likely to mean.
bool isQuoted(QStringView operand)
{
    if (operand.size() < 2 || operand.front() != operand.back())
        return false;
    return operand.front() == u'\'' || operand.front() == u'"';
}

std::optional<RuleSlip> slipOf(QStringView condition)
{
    const std::optional<ConditionSyntax> syntax = readCondition(condition);
    if (!syntax)
        return std::nullopt; // names no field: plainly not a condition, not a slip
    if (syntax->op != u'>' && syntax->op != u'<')
        return RuleSlip::NoOperator;
    if (syntax->field == RuleField::Attach)
        return std::nullopt;

    const QStringView operand = syntax->operand;
    if (operand == kJapaneseOperand)
        return std::nullopt;
    const QStringView trimmed = operand.trimmed();
    if (trimmed.compare(kJapaneseOperand, Qt::CaseInsensitive) == 0)
        return trimmed.size() != operand.size() ? RuleSlip::BlankAroundOperand : RuleSlip::LowercaseJap;
    if (operand.size() < 2 || (isQuoted(operand) && operand.size() == 2))
        return RuleSlip::EmptyKeyword;
    if (isQuoted(operand))
        return operand.sliced(1, operand.size() - 2).trimmed().isEmpty() ? std::optional(RuleSlip::BlankKeyword)
                                                                         : std::nullopt;
    if (isQuoted(trimmed))
        return RuleSlip::BlankAroundOperand;
    return RuleSlip::NotQuoted;
}

} // namespace

QList<RuleWarning> ruleWarnings(const QStringList &filterLines)
{
    QList<RuleWarning> warnings;
    for (qsizetype i = 0; i < filterLines.size(); ++i) {
        const QString &line = filterLines[i];
        if (isCommentLine(line))
            continue;
        const QList<QStringView> conditions = QStringView(line).split(u',');
        const bool namesAField = std::ranges::any_of(conditions, [](QStringView c) { return readCondition(c).has_value(); });
        for (const QStringView condition : conditions) {
            if (const std::optional<RuleSlip> slip = slipOf(condition))
                warnings.append({int(i + 1), condition.toString(), *slip});
            // Words beside real conditions that name no field would leave the line to the
            // others, wider than written ("Subject<JAP,[From]<JAP" would mark by the sender alone).
            else if (namesAField && !readCondition(condition) && !condition.trimmed().isEmpty())
                warnings.append({int(i + 1), condition.toString(), RuleSlip::NoField});
        }
    }
    return warnings;
}

QString ruleSlipText(RuleSlip slip)
{
    const QString skipped = QStringLiteral("。この行はゴミの判定に使わないぞ");
    switch (slip) {
    case RuleSlip::BlankAroundOperand:
        return QStringLiteral("JAPやキーワードの前後に空白があるぜ") + skipped;
    case RuleSlip::LowercaseJap:
        return QStringLiteral("日本語を示すJAPは大文字で書いてくれよな") + skipped;
    case RuleSlip::EmptyKeyword:
        return QStringLiteral("キーワードが空っぽだぜ") + skipped;
    case RuleSlip::BlankKeyword:
        return QStringLiteral("キーワードが空白だけだぜ") + skipped;
    case RuleSlip::NotQuoted:
        return QStringLiteral("キーワードは''で括ってくれよな") + skipped;
    case RuleSlip::NoField:
        return QStringLiteral("[From]、[Subject]、[Attach]のどれも書いてない条件があるぜ") + skipped;
    case RuleSlip::NoOperator:
        return QStringLiteral("項目名のすぐ後ろに>か<が無いぜ") + skipped;
    }
    return {};
}

QString skippedLinesNote(const QList<RuleWarning> &warnings)
{
    if (warnings.isEmpty())
        return {};
    QList<int> lines;
    for (const RuleWarning &w : warnings)
        if (!lines.contains(w.lineNumber))
            lines.append(w.lineNumber);
    // Line numbers only: the caption is also the busy signal, and a condition quoted from the
    // file could hold its words. A caption has room for a few numbers.
    constexpr qsizetype kNumbersShown = 5;
    QStringList numbers;
    for (qsizetype i = 0; i < lines.size() && i < kNumbersShown; ++i)
        numbers.append(QString::number(lines[i]));
    const QString more = lines.size() > kNumbersShown ? QStringLiteral("ほか") : QString();
    return QStringLiteral(" (フィルタ%1行目%2は書き間違いっぽいから使わなかったぜ)").arg(numbers.join(u','), more);
}

} // namespace filter
