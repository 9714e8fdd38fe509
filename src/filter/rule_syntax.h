#pragma once
// How one condition of a rule line reads: the field it names, the operator character right
// after the field name and the operand after that. The run and the editor's warnings both
// read conditions through this, so they never disagree about what a line says.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace filter {

enum class RuleField { From, Subject, Attach };

struct ConditionSyntax {
    RuleField field;
    QChar op;           // the character after the field name; null at the end of the condition
    QStringView operand; // everything after the operator, spaces included
};

// The operand that means "holds Japanese" (letter case significant).
inline constexpr QStringView kJapaneseOperand = u"JAP";

// A line whose first character is "#".
bool isCommentLine(const QString &line);

// The first field name the condition contains ("[From]", then "[Subject]", then "[Attach]",
// letter case ignored, anywhere in the text); nullopt when it names none. The views point into
// `condition`.
std::optional<ConditionSyntax> readCondition(QStringView condition);

// The keyword of a quoted operand: its first and last characters (the quotes) dropped;
// nullopt when the operand is too short to hold both.
std::optional<QStringView> quotedKeyword(QStringView operand);

} // namespace filter
