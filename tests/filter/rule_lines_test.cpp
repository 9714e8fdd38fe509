/*
 * Checks that splitRuleLines cuts filter text only at CR LF pairs, keeping a lone CR or LF inside
 * a line. A trailing CR LF yields an empty last line, and empty text yields no lines at all.
 */
#include "filter/rule_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SplitRuleLines, CutsAtCrLfOnly)
{
    struct Case {
        const char *what;
        QString text;
        QStringList lines;
    } cases[] = {
        {"empty text gives no line", u""_s, {}},
        {"one line", u"[From]<JAP"_s, {u"[From]<JAP"_s}},
        {"two lines", u"a\r\nb"_s, {u"a"_s, u"b"_s}},
        {"a CR LF at the end gives an empty last line", u"a\r\n"_s, {u"a"_s, u""_s}},
        {"only a CR LF", u"\r\n"_s, {u""_s, u""_s}},
        {"lone CR and LF stay inside the line", u"a\rb\nc\r\nd"_s, {u"a\rb\nc"_s, u"d"_s}},
        {"empty lines between", u"a\r\n\r\nb"_s, {u"a"_s, u""_s, u"b"_s}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(filter::splitRuleLines(c.text), c.lines) << c.what;
}
