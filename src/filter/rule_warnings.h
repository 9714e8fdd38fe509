#pragma once
// Rule lines that cannot mean what they seem: read literally they are almost never what the
// user meant ("[Subject]<JAP " would search for the keyword "AP" and so mark nearly all mail,
// "[Subject]<jap" the letter "a"). The options editor shows these before it saves, and the
// checker never marks a message by such a line, however the file was written.

#include <QList>
#include <QString>
#include <QStringList>

namespace filter {

enum class RuleSlip {
    BlankAroundOperand, // "JAP " or "'abc' ": the blank makes the operand a different keyword
    LowercaseJap,       // "jap", "Jap": only "JAP" means Japanese
    EmptyKeyword,       // "''", or no operand at all
    BlankKeyword,       // "' '": a keyword of blanks only, absent from nearly every text
    NotQuoted,          // neither JAP nor a keyword in quotes: its first and last letters are dropped
    NoOperator,         // a field name without ">" or "<" right after it
    NoField,            // words naming no field beside real conditions: they would be ignored
};

struct RuleWarning {
    int lineNumber;    // 1-based, as the user counts the lines of the box
    QString condition; // the condition as typed
    RuleSlip slip;

    bool operator==(const RuleWarning &) const = default;
};

// Every doubtful condition of the non-comment lines, in order.
QList<RuleWarning> ruleWarnings(const QStringList &filterLines);

// What the slip is, in the program's words.
QString ruleSlipText(RuleSlip slip);

// The checker's one remark on the lines it leaves out (empty when there are none), for the
// list window's caption.
QString skippedLinesNote(const QList<RuleWarning> &warnings);

} // namespace filter
