/*
 * Reads one rule condition into its field, operator and operand, all as views into the caller's
 * text, for both the rule parser and the warnings.
 */
#include "filter/rule_syntax.h"

namespace filter {

bool isCommentLine(const QString &line)
{
    return line.startsWith(u'#');
}

std::optional<ConditionSyntax> readCondition(QStringView condition)
{
    constexpr std::pair<QStringView, RuleField> fields[] = {
        {u"[From]", RuleField::From}, {u"[Subject]", RuleField::Subject}, {u"[Attach]", RuleField::Attach}};
    // The order decides: a condition containing both "[Subject]" and "[From]" reads as a [From]
    // condition.
    for (const auto &[name, field] : fields) {
        const qsizetype at = condition.indexOf(name, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const qsizetype opAt = at + name.size();
        // Nothing after the field name gives a null op, which matches neither '>' nor '<'.
        if (opAt >= condition.size())
            return ConditionSyntax{field, QChar(), {}};
        return ConditionSyntax{field, condition[opAt], condition.sliced(opAt + 1)};
    }
    return std::nullopt;
}

std::optional<QStringView> quotedKeyword(QStringView operand)
{
    if (operand.size() < 2)
        return std::nullopt;
    // Both end characters are dropped without checking that they are quotes, so "''" gives an
    // empty view.
    return operand.sliced(1, operand.size() - 2);
}

} // namespace filter
