// The junk rules and their warnings over any filter text, exempt text and message.

#include "filter/junk_rules.h"
#include "filter/rule_lines.h"
#include "filter/rule_warnings.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // filter text, exempt text, sender, subject; the attachment sign from the length.
    const QList<QByteArray> parts = fuzz::fields(data, size, 4);
    const QStringList filterLines = filter::splitRuleLines(platform::fromAnsi(parts[0]));
    const QStringList exemptLines = filter::splitRuleLines(platform::fromAnsi(parts[1]));
    pop3::MailEntry message;
    message.fromText = platform::fromAnsi(parts[2]);
    message.subjectText = platform::fromAnsi(parts[3]);
    message.hasAttach = size % 2 ? -1 : 0;

    const filter::JunkRules rules(filterLines, exemptLines);
    const int count = rules.matchCount(message);
    fuzz::require(count >= 0 && count <= rules.ruleCount(), "more matches than rules");
    fuzz::require(rules.ruleCount() <= filterLines.size(), "more rules than lines");

    // Whatever the rules, a line whose only condition has an empty keyword marks nothing.
    const filter::JunkRules emptyKeyword({QStringLiteral("[Subject]>''"), QStringLiteral("[From]<\"\"")}, {});
    fuzz::require(emptyKeyword.matchCount(message) == 0, "an empty keyword matched");

    const QList<filter::RuleWarning> warnings = filter::ruleWarnings(filterLines);
    fuzz::require(rules.skippedLines() == warnings, "the checker and the editor disagree");
    for (const filter::RuleWarning &w : warnings) {
        fuzz::require(w.lineNumber >= 1 && w.lineNumber <= filterLines.size(), "warning outside the text");
        fuzz::require(!filter::ruleSlipText(w.slip).isEmpty(), "warning without words");
        // What the editor warns about never marks a message, whatever the message.
        fuzz::require(filter::JunkRules({filterLines[w.lineNumber - 1]}, {}).matchCount(message) == 0,
                      "a line the editor warns about marked a message");
    }
    return 0;
}
