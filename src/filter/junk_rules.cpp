#include "filter/junk_rules.h"

#include "filter/has_japanese.h"
#include "filter/rule_syntax.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <optional>

namespace filter {
namespace {

// An empty text contains nothing, not even an empty keyword: an empty exempt line must not
// exempt a message without a sender.
bool containsText(const QString &text, const QString &part)
{
    return !text.isEmpty() && text.contains(part, Qt::CaseInsensitive);
}

// HasJapanese of sender and subject, computed at most once per message.
class MessageView {
public:
    explicit MessageView(const pop3::MailEntry &m) : entry(m) {}

    bool japanese(bool subject) const
    {
        std::optional<bool> &known = subject ? m_subjectJapanese : m_fromJapanese;
        if (!known)
            known = HasJapanese(subject ? entry.subjectText : entry.fromText) == 1;
        return *known;
    }

    const pop3::MailEntry &entry;

private:
    mutable std::optional<bool> m_fromJapanese;
    mutable std::optional<bool> m_subjectJapanese;
};

} // namespace

bool JunkRules::parseCondition(const QString &text, Condition &out)
{
    const std::optional<ConditionSyntax> syntax = readCondition(text);
    if (!syntax || (syntax->op != u'>' && syntax->op != u'<'))
        return false;
    out.field = syntax->field;
    out.contains = syntax->op == u'>';
    out.japanese = false;
    out.keyword.clear();
    if (syntax->field == RuleField::Attach)
        return true;
    if (syntax->operand == kJapaneseOperand) {
        out.japanese = true;
        return true;
    }
    // The quotes of '未承認', whatever characters the user typed there. An empty keyword is
    // contained in every text: a slip such as '' must not become a rule that marks all mail.
    const std::optional<QStringView> keyword = quotedKeyword(syntax->operand);
    if (!keyword || keyword->isEmpty())
        return false;
    out.keyword = keyword->toString();
    return true;
}

JunkRules::JunkRules(const QStringList &filterLines, const QStringList &exemptLines)
    : m_exempt(exemptLines), m_skipped(ruleWarnings(filterLines))
{
    QSet<int> slipped;
    for (const RuleWarning &w : m_skipped)
        slipped.insert(w.lineNumber);
    for (qsizetype i = 0; i < filterLines.size(); ++i) {
        const QString &line = filterLines[i];
        if (isCommentLine(line) || slipped.contains(int(i + 1)))
            continue;
        Rule rule;
        for (const QString &piece : line.split(u',')) {
            Condition c;
            if (parseCondition(piece, c))
                rule.push_back(std::move(c));
        }
        if (!rule.empty())
            m_rules.push_back(std::move(rule));
    }
}

int JunkRules::matchCount(const pop3::MailEntry &message) const
{
    for (const QString &entry : m_exempt)
        if (containsText(message.fromText, entry))
            return 0;

    const MessageView view(message);
    const auto holds = [&](const Condition &c) {
        if (c.field == RuleField::Attach)
            return (message.hasAttach != 0) == c.contains;
        const bool subject = c.field == RuleField::Subject;
        const QString &text = subject ? message.subjectText : message.fromText;
        if (c.contains)
            return c.japanese ? view.japanese(subject) : containsText(text, c.keyword);
        if (text.isEmpty())
            return false;
        if (c.japanese) {
            // A word that could not be decoded may be Japanese we cannot read.
            const bool undecoded = subject ? message.subjectUndecoded : message.fromUndecoded;
            return !undecoded && !view.japanese(subject);
        }
        return !containsText(text, c.keyword);
    };

    return int(std::ranges::count_if(m_rules, [&](const Rule &rule) { return std::ranges::all_of(rule, holds); }));
}

int junkMatchCount(const pop3::MailEntry &message, const QStringList &filterLines,
                   const QStringList &exemptLines)
{
    return JunkRules(filterLines, exemptLines).matchCount(message);
}

} // namespace filter
