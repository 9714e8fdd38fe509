/*
 * Tests the parsing of mail server capability data into an auth::ServerOffer: POP3 CAPA lines,
 * IMAP CAPABILITY responses, and the APOP timestamp in a POP3 greeting. The expectations set the
 * rules: the SASL keyword matches in any case, mechanism names come out upper-cased without
 * duplicates in first-seen order, malformed tokens are dropped, and the list has a size limit.
 */
#include "auth/server_offer.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerOffer, ReadsTheSaslLineOfCapa)
{
    const auth::ServerOffer offer = auth::offerFromPop3Capa(
        {"TOP", "UIDL", "sasl plain Cram-MD5 SCRAM-SHA-256 PLAIN", "RESP-CODES", "PIPELINING"});
    // The trailing duplicate PLAIN is dropped and the first PLAIN keeps its place, so the order is
    // first appearance, upper-cased.
    EXPECT_EQ(offer.sasl, (QList<QByteArray>{"PLAIN", "CRAM-MD5", "SCRAM-SHA-256"}));
    // offers() matches a mechanism name in any case, so "cram-md5" finds the stored CRAM-MD5.
    EXPECT_TRUE(offer.offers("cram-md5"));
    EXPECT_FALSE(offer.offers("SCRAM-SHA-1"));
}

TEST(ServerOffer, DropsWhatIsNoMechanismName)
{
    const QByteArray longName(21, 'A');
    // A tab separates names like a space, and the CRLF is not part of the last name. The name
    // holding a control byte and the 21-byte name are dropped. "SASLX" is not the SASL keyword,
    // and SASL after another keyword is not read.
    const auth::ServerOffer offer = auth::offerFromPop3Capa(
        {"SASL PLAIN\tCRAM-MD5 X\x01Y " + longName + " SCRAM-SHA-1\r\n", "SASLX XOAUTH2", "IMPLEMENTATION SASL PLAIN"});
    EXPECT_EQ(offer.sasl, (QList<QByteArray>{"PLAIN", "CRAM-MD5", "SCRAM-SHA-1"}));
}

TEST(ServerOffer, AHugeListStaysBounded)
{
    QByteArray line = "SASL";
    for (int i = 0; i < 10000; ++i)
        line += " M" + QByteArray::number(i);
    // Ten thousand names are offered but at most 32 are kept.
    EXPECT_LE(auth::offerFromPop3Capa({line}).sasl.size(), 32);
}

TEST(ServerOffer, ReadsImapCapability)
{
    auth::ServerOffer offer = auth::offerFromImapCapability(
        "* OK [CAPABILITY IMAP4rev1 SASL-IR AUTH=PLAIN AUTH=SCRAM-SHA-256 AUTH=] ready");
    EXPECT_EQ(offer.sasl, (QList<QByteArray>{"PLAIN", "SCRAM-SHA-256"}));
    EXPECT_TRUE(offer.clearLoginAllowed);
    // LOGINDISABLED is still recognised with the stray ']' after it and turns clearLoginAllowed
    // off.
    offer = auth::offerFromImapCapability("* CAPABILITY IMAP4rev1 STARTTLS LOGINDISABLED]");
    EXPECT_TRUE(offer.sasl.isEmpty());
    EXPECT_FALSE(offer.clearLoginAllowed);
}

TEST(ServerOffer, TakesOnlyAWellFormedApopTimestamp)
{
    // Only the first two greetings give a timestamp, taken with its angle brackets and without the
    // line end. The others have none, an empty one, a space, a nested '<', no closing '>', a
    // non-ASCII byte, or 300 bytes.
    const std::pair<QByteArray, QByteArray> rows[] = {
        {"+OK POP3 server ready <1896.697170952@dbc.mtview.ca.us>\r\n", "<1896.697170952@dbc.mtview.ca.us>"},
        {"+OK Dovecot ready. <7c2.1.5f1e@host>", "<7c2.1.5f1e@host>"},
        {"+OK ready", ""},
        {"+OK ready <>", ""},
        {"+OK ready <a b@c>", ""},
        {"+OK ready <a<b@c>", ""},
        {"+OK ready <unterminated@host", ""},
        {"+OK ready <\x80@host>", ""},
        {"+OK <" + QByteArray(300, 'x') + ">", ""},
    };
    for (const auto &[greeting, stamp] : rows) {
        const std::optional<QByteArray> found = auth::apopTimestampOf(greeting);
        // An empty expected stamp in the table means no timestamp may be found.
        if (stamp.isEmpty())
            EXPECT_FALSE(found.has_value()) << greeting.constData();
        else
            EXPECT_EQ(found.value_or("none"), stamp);
    }
}

} // namespace
