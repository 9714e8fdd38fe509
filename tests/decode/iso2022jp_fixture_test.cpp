// Our decoder against ISO-2022-JP written by encoders we did not write: Python's email
// package (encoded words) and iconv (bodies). See make_jis_fixtures.py.

#include "decode/header_text.h"
#include "decode/jis_decode.h"
#include "jis_fixtures.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace decode;
using namespace Qt::StringLiterals;

TEST(Iso2022JpFixtures, PythonEncodedWordsDecodeToTheOriginal)
{
    const QJsonArray words = loadJisFixtures().value(u"words").toArray();
    ASSERT_GE(words.size(), 5);
    for (const QJsonValue &w : words) {
        const QString original = w[u"text"].toString();
        const QString encoded = w[u"encoded"].toString();
        // Python folds long values into several words on lines of their own; unfolded, the
        // line breaks go and the blanks between the words stay.
        const QString unfolded = QString(encoded).replace(QRegularExpression(u"\r\n(?=[ \t])"_s), QString());
        const HeaderText shown = decodeHeaderText(unfolded.toLatin1(), true);
        EXPECT_EQ(shown.text, original) << encoded.toStdString();
        EXPECT_FALSE(shown.undecoded) << encoded.toStdString();
    }
}

TEST(Iso2022JpFixtures, IconvBodiesDecodeToTheOriginal)
{
    const QJsonArray bodies = loadJisFixtures().value(u"bodies").toArray();
    ASSERT_GE(bodies.size(), 3);
    for (const QJsonValue &b : bodies) {
        const QString jis = b[u"jis"].toString();
        ASSERT_TRUE(jis.contains(QChar(0x1B)));
        EXPECT_EQ(JisDecodeB(jis).value_or(u"<failed>"_s), b[u"text"].toString());
    }
}
