#pragma once
// Rule lines that cannot mean what they seem: the run reads them by its rules, but what it
// reads is almost never what the user meant ("[Subject]<JAP " searches for the keyword "AP",
// "[Subject]<jap" for the letter "a"). The options editor shows these before it saves.

#include <QList>
#include <QString>
#include <QStringList>

namespace filter {

enum class RuleSlip {
    BlankAroundOperand, // "JAP " or "'abc' ": the blank makes the operand a different keyword
    LowercaseJap,       // "jap", "Jap": only "JAP" means Japanese
    EmptyKeyword,       // "''", or no operand at all: the condition is ignored
    NotQuoted,          // neither JAP nor a keyword in quotes: its first and last letters are dropped
    NoOperator,         // a field name without ">" or "<" right after it: the condition is ignored
};

struct RuleWarning {
    int lineNumber;    // 1-based, as the user counts the lines of the box
    QString condition; // the condition as typed
    RuleSlip slip;
};

// Every doubtful condition of the non-comment lines, in order.
QList<RuleWarning> ruleWarnings(const QStringList &filterLines);

// What the slip does, in the program's words.
QString ruleSlipText(RuleSlip slip);

} // namespace filter
