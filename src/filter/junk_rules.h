#pragma once
// The junk filter rule language: one rule per line of the filter text, conditions separated
// by commas, over the decoded sender, the decoded subject and the attachment sign.
//
//   [From]<JAP,[Subject]<JAP    neither sender nor subject holds Japanese
//   [Subject]>'未承認'           the subject contains 未承認 (letter case ignored)
//   [Subject]<JAP,[Attach]>     no Japanese in the subject and an attachment
//
// A field holding an encoded word that could not be decoded never satisfies "<JAP": it may
// be Japanese in a charset the system cannot read.
// A line starting with "#" is a comment. A line the options editor warns about (a blank after
// JAP, "jap", an empty or unquoted keyword, a field name without operator: see rule_warnings.h)
// is left out whole, so a slip never marks mail, whether the file was saved despite the
// warning or edited by hand. Text that names no field is ignored; a line with no condition
// left matches nothing, so a stray empty line never marks all mail.

#include "filter/rule_syntax.h"
#include "filter/rule_warnings.h"
#include "pop3/mail_table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace filter {

class JunkRules {
public:
    JunkRules() = default;
    JunkRules(const QStringList &filterLines, const QStringList &exemptLines);

    // Number of rule lines the message matches; 0 when its sender contains an exempt entry.
    int matchCount(const pop3::MailEntry &message) const;

    int ruleCount() const { return int(m_rules.size()); }
    // The doubtful conditions of the lines that were left out, in order.
    const QList<RuleWarning> &skippedLines() const { return m_skipped; }

private:
    struct Condition {
        RuleField field;
        bool contains;     // ">" (contains / has), else "<" (does not contain / has not)
        bool japanese;     // operand JAP: judged by HasJapanese instead of a keyword
        QString keyword;
    };
    using Rule = std::vector<Condition>;

    static bool parseCondition(const QString &text, Condition &out);

    std::vector<Rule> m_rules;
    QStringList m_exempt;
    QList<RuleWarning> m_skipped;
};

// Evaluates one message against the lines as they stand (for a single message; a run over
// many messages builds JunkRules once).
int junkMatchCount(const pop3::MailEntry &message, const QStringList &filterLines,
                   const QStringList &exemptLines);

} // namespace filter
