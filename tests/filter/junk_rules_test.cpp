/*
 * Tests the junk filter from two sides: JunkRules built from rule lines plus a list of exempt
 * senders, and the free junkMatchCount that takes the same inputs for one message. Each usable
 * rule line counts once when all its conditions hold for the message's sender, subject and
 * attachment flag, and matchCount returns how many lines hit. Lines that parse badly land in
 * skippedLines and never count. A sender found in the exempt list brings the count to zero. Cases
 * are tables run in a loop, and each row carries a description so a failure names its row.
 */
#include "filter/junk_rules.h"
#include "filter/rule_lines.h"
#include "settings/list_files.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using filter::junkMatchCount;
using filter::JunkRules;
using filter::splitRuleLines;

namespace {

// Builds a message with only sender, subject and attachment flag set, so each case turns on those
// three fields alone.
pop3::MailEntry message(const QString &from, const QString &subject, bool attach = false)
{
    pop3::MailEntry e;
    e.fromText = from;
    e.subjectText = subject;
    e.hasAttach = attach ? -1 : 0;
    return e;
}

// A message whose sender or subject holds an encoded word that could not be decoded.
pop3::MailEntry undecoded(const QString &from, const QString &subject, bool fromUndecoded, bool subjectUndecoded,
                          bool attach = false)
{
    pop3::MailEntry e = message(from, subject, attach);
    e.fromUndecoded = fromUndecoded;
    e.subjectUndecoded = subjectUndecoded;
    return e;
}

// One table row: the description printed on failure, the message, and how many rule lines should
// match it.
struct Case {
    const char *what;
    pop3::MailEntry message;
    int count;
};

} // namespace

TEST(JunkRules, DefaultRules)
{
    // The default filter text splits into three rules. The rows pin which ones each message
    // triggers: for example, an ASCII sender and subject count 1, and an ASCII subject with an
    // attachment counts 2.
    const JunkRules rules(splitRuleLines(settings::defaultFilterText()), {});
    EXPECT_EQ(rules.ruleCount(), 3);
    // The undecoded rows show that a field whose encoded word failed to decode never satisfies a
    // condition on it. A condition on another field still can: the undecodable sender with subject
    // Invoice and an attachment counts 1.
    const Case cases[] = {
        {"ASCII sender and subject: first rule", message(u"spam@example.com"_s, u"Cheap pills"_s), 1},
        {"未承認 in the subject: second rule", message(u"ad@example.com"_s, u"【未承認広告※】大特価"_s), 1},
        {"ASCII subject with attachment, ASCII sender: first and third", message(u"x@example.com"_s, u"Invoice"_s, true), 2},
        {"Japanese sender, ASCII subject, attachment: third", message(u"山田 <y@example.jp>"_s, u"Invoice"_s, true), 1},
        {"Japanese subject: none", message(u"friend@example.jp"_s, u"週末の予定"_s), 0},
        {"an undecodable subject is never without Japanese",
         undecoded(u"a@example.com"_s, u"=?x-unknown?B?k/qWew==?="_s, false, true), 0},
        {"an undecodable sender is never without Japanese",
         undecoded(u"=?x-unknown?B?k/qWew==?= <a@example.com>"_s, u"Hello"_s, true, false), 0},
        {"an undecodable subject with an attachment: no rule",
         undecoded(u"a@example.com"_s, u"=?x-unknown?B?k/qWew==?="_s, false, true, true), 0},
        {"an undecodable sender spares only its own condition",
         undecoded(u"=?x?B?k/qWew==?="_s, u"Invoice"_s, true, false, true), 1},
        {"empty subject: a < condition on an empty field fails", message(u"x@example.com"_s, u""_s, true), 0},
        {"half-width katakana is no Japanese", message(u"x@example.com"_s, u"ｾｰﾙ"_s), 1},
        {"empty sender fails the first rule", message(u""_s, u"Hello"_s), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rules.matchCount(c.message), c.count) << c.what;
}

// Runs each rule line on its own against one message. The operator must follow the closing bracket
// directly, and a [From] or [Subject] operand must be a non-empty quoted keyword or JAP. A leading
// # makes a comment only in the first column. < fails on an empty field rather than finding the
// keyword absent.
TEST(JunkRules, SingleRules)
{
    struct RuleCase {
        const char *what;
        QString line;
        pop3::MailEntry message;
        int count;
    } cases[] = {
        {"JAP matches full-width text", u"[Subject]>JAP"_s, message(u"a"_s, u"全角"_s), 1},
        {"JAP does not match half-width katakana", u"[Subject]>JAP"_s, message(u"a"_s, u"ｾｰﾙ"_s), 0},
        {"JAP does not match ASCII", u"[Subject]>JAP"_s, message(u"a"_s, u"sale"_s), 0},
        {"field name and keyword ignore letter case", u"[subject]>'abc'"_s, message(u"a"_s, u"xxABCxx"_s), 1},
        {"full-width letters fold their case too", u"[Subject]>'ａｂｃ'"_s, message(u"a"_s, u"ＡＢＣ"_s), 1},
        {"space before the operator: no condition", u"[Subject] >'abc'"_s, message(u"a"_s, u"abc"_s), 0},
        {"comment line", u"#[Subject]>'abc'"_s, message(u"a"_s, u"abc"_s), 0},
        {"a # after a space is no comment", u" #[Subject]>'abc'"_s, message(u"a"_s, u"abc"_s), 1},
        {"empty line matches nothing", u""_s, message(u"a"_s, u"abc"_s), 0},
        {"plain text matches nothing", u"spam"_s, message(u"spam"_s, u"spam"_s), 0},
        {"field without operator matches nothing", u"[From]"_s, message(u"a"_s, u"b"_s), 0},
        {"operand missing: ignored", u"[Subject]>"_s, message(u"a"_s, u"abc"_s), 0},
        {"operand of one character: ignored", u"[Subject]>'"_s, message(u"a"_s, u"abc"_s), 0},
        {"two quotes: an empty keyword is ignored, not found in every text", u"[Subject]>''"_s,
         message(u"a"_s, u"abc"_s), 0},
        {"an empty keyword after < is ignored too", u"[Subject]<''"_s, message(u"a"_s, u"abc"_s), 0},
        {"keyword keeps its spaces", u"[Subject]>' sale '"_s, message(u"a"_s, u"big sale now"_s), 1},
        {"keyword keeps its spaces (no match)", u"[Subject]>' sale '"_s, message(u"a"_s, u"wholesale"_s), 0},
        {"any quote characters are dropped", u"[Subject]>\"abc\""_s, message(u"a"_s, u"abc"_s), 1},
        {"< keyword absent", u"[Subject]<'abc'"_s, message(u"a"_s, u"xyz"_s), 1},
        {"< keyword present", u"[Subject]<'abc'"_s, message(u"a"_s, u"xabc"_s), 0},
        {"< on an empty field fails", u"[Subject]<'abc'"_s, message(u"a"_s, u""_s), 0},
        {"text before the field name is ignored", u"junk: [From]>'spam'"_s, message(u"SPAM@x"_s, u""_s), 1},
        {"[From] is looked for before [Subject]", u"[Subject]>'x'[From]>'y'"_s, message(u"y"_s, u"x"_s), 1},
        {"attachment present", u"[Attach]>"_s, message(u"a"_s, u"b"_s, true), 1},
        {"attachment absent", u"[Attach]<"_s, message(u"a"_s, u"b"_s, false), 1},
        {"attachment with the wrong sign", u"[Attach]>"_s, message(u"a"_s, u"b"_s, false), 0},
        {"attachment without operator: no condition", u"[Attach]"_s, message(u"a"_s, u"b"_s, true), 0},
        {"every condition must hold", u"[From]>'a',[Subject]>'b',[Attach]>"_s, message(u"a"_s, u"b"_s, false), 0},
    };
    // junkMatchCount takes the line list and the exempt list directly; here the exempt list is
    // empty.
    for (const auto &c : cases)
        EXPECT_EQ(junkMatchCount(c.message, {c.line}, {}), c.count) << c.what;
}

// What the options editor warns about never marks a message, however the file came to hold
// it: read literally, most of these lines would mark the sale below.
TEST(JunkRules, LinesTheEditorWarnsAboutMarkNothing)
{
    // Holds 'sale' in its subject, 'shop' in its sender and an attachment, so most slips read
    // literally would count it.
    const pop3::MailEntry sale = message(u"shop@example.com"_s, u"Sale"_s, true);
    const QString slips[] = {
        u"[Subject]<JAP "_s,                 // the keyword "AP": absent from nearly every subject
        u"[Subject]<JAP\t"_s,
        u"[Subject]<jap"_s,                  // the letter "a"
        u"[Subject]>jap"_s,
        u"[From]<' ',[Subject]<'  '"_s,       // blanks only: absent from most texts
        u"[Subject]>,[From]>'shop'"_s,       // an ignored condition would leave the other one
        u"[From]>'',[Subject]>'sale'"_s,
        u"[From]>'shop',[Subject] >'x'"_s,   // no operator right after the field name
        u"[From]>'shop',[Attach]"_s,
        u"[Subject]>sale!"_s,                // not quoted: "ale"
        u"Subject>'sale',[From]>'shop'"_s,   // a condition naming no field would be ignored
    };
    for (const QString &line : slips) {
        // The comment line comes first, so the line-number check below shows that skipped lines
        // are numbered from 1 and that comment lines are counted.
        const JunkRules rules({u"#comment"_s, line}, {});
        EXPECT_EQ(rules.matchCount(sale), 0) << line.toStdString();
        EXPECT_EQ(rules.ruleCount(), 0) << line.toStdString();
        ASSERT_FALSE(rules.skippedLines().isEmpty()) << line.toStdString();
        EXPECT_EQ(rules.skippedLines().first().lineNumber, 2);
    }
    // The lines around a skipped one still work.
    const JunkRules mixed({u"[Subject]>'sale'"_s, u"[Subject]<JAP "_s, u"[From]>'shop'"_s}, {});
    // Only the middle line is skipped; the sale message hits both the subject rule and the sender
    // rule, giving 2.
    EXPECT_EQ(mixed.ruleCount(), 2);
    EXPECT_EQ(mixed.matchCount(sale), 2);
    EXPECT_EQ(mixed.skippedLines().size(), 1);
    EXPECT_TRUE(JunkRules(splitRuleLines(settings::defaultFilterText()), {}).skippedLines().isEmpty());
}

TEST(JunkRules, CountsEveryMatchingLine)
{
    const QStringList lines = {u"[Subject]>'sale'"_s, u"# [Subject]>'sale'"_s, u"[Subject]>'SALE'"_s,
                               u"[From]>'shop'"_s, u""_s};
    // Of the five lines, 'sale' and 'SALE' both hit Sale! through case folding and 'shop' hits the
    // sender. The comment and the empty line add nothing, giving 3.
    EXPECT_EQ(junkMatchCount(message(u"shop@example.com"_s, u"Sale!"_s), lines, {}), 3);
}

// Exempt entries are searched case-insensitively as substrings of the sender text, and a hit makes
// the default rules match nothing for that message.
TEST(JunkRules, ExemptSendersMatchNothing)
{
    const QStringList rules = splitRuleLines(settings::defaultFilterText());
    struct ExemptCase {
        const char *what;
        QStringList exempt;
        pop3::MailEntry message;
        int count;
    } cases[] = {
        {"address inside the sender text, other case", {u"boss@example.com"_s},
         message(u"Boss <BOSS@Example.com>"_s, u"Report"_s, true), 0},
        {"second entry matches", {u"nobody@x"_s, u"example.com"_s}, message(u"a@example.com"_s, u"Hi"_s), 0},
        {"entry not in the sender", {u"boss@example.com"_s}, message(u"spam@example.net"_s, u"Hi"_s), 1},
        {"entries are not trimmed", {u" a@example.com"_s}, message(u"a@example.com"_s, u"Hi"_s), 1},
        {"an empty entry exempts every sender", splitRuleLines(u"boss@example.com\r\n"_s),
         message(u"spam@example.net"_s, u"Hi"_s), 0},
    };
    // After the loop, an empty exempt entry still leaves a message with an empty sender exposed:
    // the default rules count 1 for it.
    for (const auto &c : cases)
        EXPECT_EQ(junkMatchCount(c.message, rules, c.exempt), c.count) << c.what;

    // ... but not a message with an empty sender.
    EXPECT_EQ(junkMatchCount(message(u""_s, u"Hi"_s, true), rules, {u""_s}), 1);
}
