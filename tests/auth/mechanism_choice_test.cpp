/*
 * Checks auth::choose against a table of server offers, connection states and account settings,
 * and the fixed mapping between stored numbers and mechanisms. Each case builds a LoginSituation
 * from the SASL names of CAPA or CAPABILITY, an optional APOP timestamp, whether the connection is
 * encrypted and whether a token command exists, then compares the accepted mechanism or the
 * refusal.
 */
#include "auth/mechanism_choice.h"

#include <gtest/gtest.h>

namespace {

using auth::Mechanism;

// One table case: what is the text shown when it fails, accountChoice the mechanism set on the
// account.
struct Row {
    const char *what;
    QList<QByteArray> offered;
    bool timestamp;
    bool tls;
    bool token;
    Mechanism accountChoice;
    Mechanism expected; // Auto: refused
};

// The timestamp's value is arbitrary; only its presence matters to choose.
auth::LoginSituation situationOf(const Row &row)
{
    auth::LoginSituation s;
    s.offer.sasl = row.offered;
    if (row.timestamp)
        s.offer.apopTimestamp = QByteArray("<1.2@host>");
    s.tls = row.tls;
    s.hasTokenCommand = row.token;
    return s;
}

TEST(MechanismChoice, FollowsTheTable)
{
    const QList<QByteArray> all = {"PLAIN", "LOGIN", "CRAM-MD5", "SCRAM-SHA-1", "SCRAM-SHA-256"};
    // Preference seen in the rows without a token: SCRAM-SHA-256, SCRAM-SHA-1, CRAM-MD5, APOP,
    // then over TLS PLAIN, else USER/PASS; in clear, clear text is used only when none of those is
    // possible. An explicit account choice is tried even if not advertised, but APOP still needs a
    // timestamp, OAuth a token command and TLS, and clear text is refused in clear when something
    // better is possible.
    const Row rows[] = {
        {"auto takes the strongest", all, true, false, false, Mechanism::Auto, Mechanism::ScramSha256},
        {"then SCRAM-SHA-1", {"PLAIN", "SCRAM-SHA-1", "CRAM-MD5"}, true, false, false, Mechanism::Auto, Mechanism::ScramSha1},
        {"then CRAM-MD5", {"PLAIN", "CRAM-MD5"}, true, false, false, Mechanism::Auto, Mechanism::CramMd5},
        {"then APOP", {"PLAIN"}, true, false, false, Mechanism::Auto, Mechanism::Apop},
        {"PLUS variants alone are not ours", {"SCRAM-SHA-256-PLUS"}, false, true, false, Mechanism::Auto, Mechanism::UserPass},
        {"over TLS PLAIN when offered", {"PLAIN", "LOGIN"}, false, true, false, Mechanism::Auto, Mechanism::Plain},
        {"over TLS without SASL: USER/PASS", {}, false, true, false, Mechanism::Auto, Mechanism::UserPass},
        {"plain connection, nothing better: as before", {"PLAIN"}, false, false, false, Mechanism::Auto, Mechanism::UserPass},
        {"design-era server without CAPA", {}, false, false, false, Mechanism::Auto, Mechanism::UserPass},
        {"token: OAUTHBEARER first", {"PLAIN", "XOAUTH2", "OAUTHBEARER", "SCRAM-SHA-256"}, false, true, true, Mechanism::Auto, Mechanism::OAuthBearer},
        {"token: XOAUTH2", {"PLAIN", "XOAUTH2"}, false, true, true, Mechanism::Auto, Mechanism::XOAuth2},
        {"token: not offered", {"PLAIN"}, false, true, true, Mechanism::Auto, Mechanism::Auto},
        {"token never on a plain connection", {"XOAUTH2"}, false, false, true, Mechanism::Auto, Mechanism::Auto},
        {"token chosen without a command", {"XOAUTH2"}, false, true, false, Mechanism::XOAuth2, Mechanism::Auto},
        {"token chosen, not advertised: tried", {}, false, true, true, Mechanism::XOAuth2, Mechanism::XOAuth2},
        {"chosen CRAM-MD5 tried though not advertised", {}, false, false, false, Mechanism::CramMd5, Mechanism::CramMd5},
        {"chosen SCRAM-SHA-1 over a stronger offer", all, false, false, false, Mechanism::ScramSha1, Mechanism::ScramSha1},
        {"chosen APOP needs a timestamp", all, false, false, false, Mechanism::Apop, Mechanism::Auto},
        {"chosen APOP", {}, true, false, false, Mechanism::Apop, Mechanism::Apop},
        {"chosen USER/PASS refused in clear when CRAM-MD5 is offered", {"CRAM-MD5"}, false, false, false, Mechanism::UserPass, Mechanism::Auto},
        {"chosen PLAIN refused in clear when APOP is possible", {"PLAIN"}, true, false, false, Mechanism::Plain, Mechanism::Auto},
        {"chosen USER/PASS over TLS", all, true, true, false, Mechanism::UserPass, Mechanism::UserPass},
        {"chosen PLAIN in clear when nothing else", {"PLAIN"}, false, false, false, Mechanism::Plain, Mechanism::Plain},
    };
    for (const Row &row : rows) {
        const auth::MechanismChoice choice = auth::choose(situationOf(row), row.accountChoice);
        // Auto in expected means a refusal, which must also carry a reason for the user.
        if (row.expected == Mechanism::Auto) {
            EXPECT_FALSE(choice.accepted()) << row.what;
            EXPECT_FALSE(choice.refusal.isEmpty()) << row.what;
        } else {
            EXPECT_TRUE(choice.accepted()) << row.what << ": " << choice.refusal.toStdString();
            EXPECT_EQ(choice.mechanism, row.expected) << row.what;
        }
    }
}

// Whatever strong mechanism is offered beside PLAIN and LOGIN, with or without an APOP timestamp,
// Auto with tls not set must pick one that does not send the password in clear.
TEST(MechanismChoice, AutoNeverSendsClearTextOnAPlainConnectionWhenBetterIsOffered)
{
    const QList<QByteArray> better[] = {{"CRAM-MD5"}, {"SCRAM-SHA-1"}, {"SCRAM-SHA-256"}};
    for (const auto &offered : better) {
        for (const bool timestamp : {false, true}) {
            auth::LoginSituation s;
            s.offer.sasl = offered + QList<QByteArray>{"PLAIN", "LOGIN"};
            if (timestamp)
                s.offer.apopTimestamp = QByteArray("<1@h>");
            const auth::MechanismChoice choice = auth::choose(s, Mechanism::Auto);
            ASSERT_TRUE(choice.accepted());
            EXPECT_FALSE(auth::sendsClearText(choice.mechanism)) << offered.first().constData();
        }
    }
}

// LOGINDISABLED without TLS leaves nothing Auto may use; once encrypted, AUTH=PLAIN in CAPABILITY
// is read as an offered PLAIN and taken.
TEST(MechanismChoice, ImapLoginDisabledRefusesTheClearLogin)
{
    auth::LoginSituation s;
    s.offer = auth::offerFromImapCapability("* CAPABILITY IMAP4rev1 LOGINDISABLED STARTTLS");
    EXPECT_FALSE(auth::choose(s, Mechanism::Auto).accepted());
    s.tls = true;
    s.offer = auth::offerFromImapCapability("* CAPABILITY IMAP4rev1 AUTH=PLAIN");
    EXPECT_EQ(auth::choose(s, Mechanism::Auto).mechanism, Mechanism::Plain);
}

// The numbers 0 to 8 are what the settings store keeps, so they must not move; anything outside
// maps back to Auto, and only 0 to 8 are checked in the other direction since several values read
// as Auto.
TEST(MechanismChoice, StoreValuesAreFixed)
{
    const std::pair<qint16, Mechanism> table[] = {
        {0, Mechanism::Auto},        {1, Mechanism::ScramSha256}, {2, Mechanism::ScramSha1},
        {3, Mechanism::CramMd5},     {4, Mechanism::Apop},        {5, Mechanism::Plain},
        {6, Mechanism::UserPass},    {7, Mechanism::OAuthBearer}, {8, Mechanism::XOAuth2},
        {9, Mechanism::Auto},        {-1, Mechanism::Auto},       {32767, Mechanism::Auto},
    };
    for (const auto &[value, mechanism] : table) {
        EXPECT_EQ(auth::mechanismFromStore(value), mechanism) << value;
        if (value >= 0 && value <= 8) {
            EXPECT_EQ(auth::storeValue(mechanism), value);
        }
    }
}

} // namespace
