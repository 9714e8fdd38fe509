/*
 * Checks that auth::apopDigest and auth::apopCommand turn a fixed known timestamp and password
 * into the expected digest and into an "APOP user digest" line.
 */
#include "auth/apop.h"

#include <gtest/gtest.h>

namespace {

TEST(Apop, DigestIsTheOneOfTheRfcExample)
{
    EXPECT_EQ(auth::apopDigest("<1896.697170952@dbc.mtview.ca.us>", QStringLiteral("tanstaaf")),
              QByteArray("c4c9334bac560ecc979e58001b3e22fb"));
    EXPECT_EQ(auth::apopCommand(QStringLiteral("mrose"), "<1896.697170952@dbc.mtview.ca.us>", QStringLiteral("tanstaaf")),
              QStringLiteral("APOP mrose c4c9334bac560ecc979e58001b3e22fb"));
}

} // namespace
