// Our decoder against ISO-2022-JP written by encoders we did not write: Python's email
// package (encoded words) and iconv (bodies). See make_jis_fixtures.py.

#include "decode/jis_decode.h"
#include "decode/mime_decode.h"
#include "decode/strip_nul.h"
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
        // Python folds long values into several words separated by CR LF and a space.
        QString raw;
        for (const QString &word : encoded.split(QRegularExpression(u"\r\n[ \t]+"_s)))
            raw += MimeDecode(word).value_or(u"<unterminated>"_s);
        EXPECT_EQ(JisDecodeB(StripNul(raw)).value_or(u"<failed>"_s), original) << encoded.toStdString();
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
