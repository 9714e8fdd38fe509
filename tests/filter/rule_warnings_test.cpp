/*
 * Tests the checker that names likely slips in rule lines. ruleWarnings gives one RuleWarning per
 * suspect condition, holding its 1-based line number, the condition text and a RuleSlip kind.
 * skippedLinesNote turns a list of warnings into a short caption. Comments, empty lines and plain
 * words draw no warning.
 */
#include "filter/rule_lines.h"
#include "filter/rule_warnings.h"
#include "settings/list_files.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using filter::RuleSlip;
using filter::ruleWarnings;
using filter::splitRuleLines;

namespace {

// Returns the slip of a one-line list, or nullopt when the checker stays silent. A line drawing
// several warnings fails the size check but still reports the first one.
std::optional<RuleSlip> slipOfLine(const QString &line)
{
    const QList<filter::RuleWarning> warnings = ruleWarnings({line});
    if (warnings.isEmpty())
        return std::nullopt;
    EXPECT_EQ(warnings.size(), 1) << line.toStdString();
    return warnings.first().slip;
}

} // namespace

// Each row pairs a line with the slip it should draw. A trailing comma or a blank between commas
// draws nothing, while a condition naming no field, such as Subject without brackets, draws
// NoField.
TEST(RuleWarnings, EachSlipIsNamed)
{
    const struct {
        QString line;
        std::optional<RuleSlip> slip;
    } cases[] = {
        {u"[Subject]<JAP "_s, RuleSlip::BlankAroundOperand},
        {u"[Subject]<JAP\t"_s, RuleSlip::BlankAroundOperand},
        {u"[From]> JAP"_s, RuleSlip::BlankAroundOperand},
        {u"[Subject]>'abc' "_s, RuleSlip::BlankAroundOperand},
        {u"[Subject]<jap"_s, RuleSlip::LowercaseJap},
        {u"[From]>Jap"_s, RuleSlip::LowercaseJap},
        {u"[Subject]>''"_s, RuleSlip::EmptyKeyword},
        {u"[Subject]<\"\""_s, RuleSlip::EmptyKeyword},
        {u"[Subject]>"_s, RuleSlip::EmptyKeyword},
        {u"[Subject]>'"_s, RuleSlip::EmptyKeyword},
        {u"[Subject]<' '"_s, RuleSlip::BlankKeyword},
        {u"[From]>'\u3000'"_s, RuleSlip::BlankKeyword},
        {u"[Subject]>abc"_s, RuleSlip::NotQuoted},
        {u"[Subject]>'abc"_s, RuleSlip::NotQuoted},
        {u"[Subject]>'abc\""_s, RuleSlip::NotQuoted},
        {u"[Subject] >'abc'"_s, RuleSlip::NoOperator},
        {u"[From]"_s, RuleSlip::NoOperator},
        {u"[Attach]="_s, RuleSlip::NoOperator},
        // What means what it seems.
        {u"[Subject]<JAP"_s, std::nullopt},
        {u"[subject]>'未承認'"_s, std::nullopt},
        {u"[Subject]>' sale '"_s, std::nullopt},
        {u"[Subject]>\"abc\""_s, std::nullopt},
        {u"[Attach]>"_s, std::nullopt},
        {u"#[Subject]<JAP "_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"plain words are no condition"_s, std::nullopt},
        {u"Subject<JAP,[From]<JAP"_s, RuleSlip::NoField},
        {u"[From]<JAP,[Subject]<JAP,"_s, std::nullopt},
        {u"[From]<JAP, ,[Subject]<JAP"_s, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(slipOfLine(c.line), c.slip) << c.line.toStdString();
}

TEST(RuleWarnings, NameLineAndConditionOfEverySlip)
{
    const QStringList lines = splitRuleLines(u"#comment\r\n[From]<JAP,[Subject]<jap\r\n\r\n"
                                             u"[Subject]>'ok',[From]>'',[Attach]>\r\n[Subject]<JAP "_s);
    const QList<filter::RuleWarning> warnings = ruleWarnings(lines);
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_EQ(warnings[0].lineNumber, 2);
    EXPECT_EQ(warnings[0].condition, u"[Subject]<jap"_s);
    EXPECT_EQ(warnings[1].lineNumber, 4);
    EXPECT_EQ(warnings[1].condition, u"[From]>''"_s);
    EXPECT_EQ(warnings[2].lineNumber, 5);
    EXPECT_EQ(warnings[2].slip, RuleSlip::BlankAroundOperand);
    for (const auto &w : warnings)
        EXPECT_FALSE(filter::ruleSlipText(w.slip).isEmpty());
}

TEST(RuleWarnings, TheCheckersRemarkNamesTheLines)
{
    EXPECT_EQ(filter::skippedLinesNote({}), QString());
    const QList<filter::RuleWarning> one = ruleWarnings({u"#x"_s, u"[Subject]<jap,[From]<JAP "_s});
    ASSERT_EQ(one.size(), 2);
    EXPECT_EQ(filter::skippedLinesNote(one), u" (フィルタ2行目は書き間違いっぽいから使わなかったぜ)"_s);
    QStringList many(9, u"[Subject]<jap"_s);
    many[1] = u"[Subject]<JAP"_s;
    EXPECT_EQ(filter::skippedLinesNote(ruleWarnings(many)),
              u" (フィルタ1,3,4,5,6行目ほかは書き間違いっぽいから使わなかったぜ)"_s);
    // Nothing from the file reaches the caption, which doubles as the busy signal.
    EXPECT_FALSE(filter::skippedLinesNote(ruleWarnings({u"[Subject]>チェック中"_s})).contains(u"チェック中"_s));
}

TEST(RuleWarnings, DefaultRulesAreClean)
{
    EXPECT_TRUE(ruleWarnings(splitRuleLines(settings::defaultFilterText())).isEmpty());
}
