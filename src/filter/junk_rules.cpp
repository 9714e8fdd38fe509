#include "filter/junk_rules.h"

#include "filter/has_japanese.h"

#include <QStringView>

#include <algorithm>
#include <optional>

namespace filter {
namespace {

constexpr QStringView kFromField = u"[From]";
constexpr QStringView kSubjectField = u"[Subject]";
constexpr QStringView kAttachField = u"[Attach]";
constexpr QStringView kJapaneseOperand = u"JAP";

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
    using Field = Condition::Field;
    const std::pair<QStringView, Field> fields[] = {
        {kFromField, Field::From}, {kSubjectField, Field::Subject}, {kAttachField, Field::Attach}};
    for (const auto &[name, field] : fields) {
        const qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const qsizetype opAt = at + name.size();
        if (opAt >= text.size() || (text[opAt] != u'>' && text[opAt] != u'<'))
            return false;
        out.field = field;
        out.contains = text[opAt] == u'>';
        out.japanese = false;
        out.keyword.clear();
        if (field == Field::Attach)
            return true;
        const QStringView operand = QStringView(text).sliced(opAt + 1);
        if (operand == kJapaneseOperand) {
            out.japanese = true;
            return true;
        }
        if (operand.size() < 2)
            return false;
        // The quotes of '未承認', whatever characters the user typed there.
        out.keyword = operand.sliced(1, operand.size() - 2).toString();
        return true;
    }
    return false;
}

JunkRules::JunkRules(const QStringList &filterLines, const QStringList &exemptLines)
    : m_exempt(exemptLines)
{
    for (const QString &line : filterLines) {
        if (line.startsWith(u'#'))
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
        if (c.field == Condition::Field::Attach)
            return (message.hasAttach != 0) == c.contains;
        const bool subject = c.field == Condition::Field::Subject;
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
