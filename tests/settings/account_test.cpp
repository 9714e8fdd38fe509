/*
 * Tests how accounts are kept in the settings store. Passwords are encoded as code-page numbers,
 * and each account field is saved under a key ending in the account's number. Loading falls back
 * to per-field defaults. Deleting an account moves the later ones down. A password kept in the
 * keyring is never written to the file. The encoding tests need no store; the account tests run
 * under the TempUserDirsTest fixture and expect no account keys to exist at the start.
 */
#include "platform/codepage.h"
#include "settings/account.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

using namespace settings;

namespace {

TEST(PasswordEncoding, Examples)
{
    struct Row {
        QString plain;
        QString encoded;
    };
    // encodePassw writes each character's code-page code in decimal with a space after it, so
    // "abc" becomes "97 98 99 ". A two-byte code comes out as one negative number, as with あ; an
    // empty password encodes to an empty string.
    const Row rows[] = {
        {QStringLiteral("abc"), QStringLiteral("97 98 99 ")},
        {QStringLiteral("あ"), QStringLiteral("-32096 ")},
        {QString(), QString()},
        {QStringLiteral("ｱ"), QStringLiteral("177 ")},        // half-width katakana: one byte
        {QStringLiteral("a b"), QStringLiteral("97 32 98 ")},
        {QStringLiteral("x€y"), QStringLiteral("120 63 121 ")}, // not in the code page: "?"
    };
    for (const Row &row : rows)
        EXPECT_EQ(encodePassw(row.plain), row.encoded) << row.plain.toStdString();
}

TEST(PasswordEncoding, DecodeSkipsWhatIsNotACharacter)
{
    struct Row {
        QString encoded;
        QString plain;
    };
    // decodePassw reads space-separated tokens and drops any token that is not a whole number or
    // that the code page cannot turn into a character, while the tokens around it still decode.
    const Row rows[] = {
        {QStringLiteral("97 98"), QStringLiteral("a")}, // the final token has no space after it
        {QStringLiteral("97 98 99 "), QStringLiteral("abc")},
        {QStringLiteral("-32096 "), QStringLiteral("あ")},
        {QStringLiteral("97  98 "), QStringLiteral("ab")},  // an empty token adds nothing
        {QStringLiteral("x 97 "), QStringLiteral("a")},     // not a number
        {QStringLiteral("99999 97 "), QStringLiteral("a")}, // not a code
        {QStringLiteral("129 97 "), QStringLiteral("a")},   // a lone lead byte is no character
        {QStringLiteral("120 63 121 "), QStringLiteral("x?y")},
        {QString(), QString()},
    };
    for (const Row &row : rows)
        EXPECT_EQ(decodePassw(row.encoded), row.plain) << row.encoded.toStdString();
}

TEST(PasswordEncoding, EveryCodePageCharacterRoundTrips)
{
    // Every character the code page decodes to (a few, such as U+00A2, only encode to it).
    QString all;
    // Codes that give no character return a null QChar and are skipped. A character reached from
    // more than one code is added only once.
    for (int code = 1; code <= 0xFFFF; ++code) {
        const QChar ch = platform::charFromAnsiCode(code);
        if (!ch.isNull() && !all.contains(ch))
            all += ch;
    }
    // Guards against a code page that failed to load: a nearly empty string would make the round
    // trip pass trivially.
    ASSERT_GT(all.size(), 7000);
    EXPECT_EQ(decodePassw(encodePassw(all)), all);
}

class AccountStoreTest : public TempUserDirsTest {};

// Every field is derived from tag, so two tags give accounts that differ in every field. The
// password holds a comma, a space and a non-ASCII character to exercise the encoding.
Account sampleAccount(int tag)
{
    Account a;
    a.Aname = QStringLiteral("仕事用 %1").arg(tag);
    a.Hname = QStringLiteral("pop%1.example.jp").arg(tag);
    a.Portno = static_cast<qint16>(1100 + tag);
    a.Uname = QStringLiteral("user%1").arg(tag);
    a.Passw = QStringLiteral("pass,%1 あ").arg(tag);
    a.Check = static_cast<qint16>(tag % 2);
    a.Scolor1 = 0x0000FF + tag;
    a.Scolor2 = 0x00FF00 + tag;
    a.Wavmode = static_cast<qint16>(tag % 3);
    a.Wavdir2_ = QStringLiteral("/home/u/音/%1.wav").arg(tag);
    a.Alc = static_cast<qint16>((tag + 1) % 2);
    a.Tls = static_cast<qint16>(tag % 3);
    // Odd tags get a 64-character pin: tag 7 in base 16, right-aligned and padded with 'a'. Even
    // tags leave it empty, so both cases are stored.
    a.TlsPin = tag % 2 ? QStringLiteral("%1").arg(tag, 64, 16, QLatin1Char('a')) : QString();
    a.Proto = static_cast<qint16>(tag % 2);
    a.Folder = QStringLiteral("仕事/%1").arg(tag);
    return a;
}

// Account 1 was never saved, so every field must come from clearadata's defaults.
TEST_F(AccountStoreTest, AbsentAccountHoldsTheDefaults)
{
    const Account a = loadadata(1);
    EXPECT_EQ(a, clearadata());
    EXPECT_EQ(a.Portno, 110);
    EXPECT_EQ(a.Check, 1);
    EXPECT_EQ(a.Scolor1, 0);
    EXPECT_EQ(a.Scolor2, 16777088);
    EXPECT_EQ(a.Wavmode, 0);
    EXPECT_EQ(a.Alc, 1);
    EXPECT_EQ(a.Tls, 0); // plain POP3, as stores written before the choice existed
    EXPECT_EQ(a.Proto, kProtoPop3);
    EXPECT_EQ(a.Folder, QStringLiteral("INBOX"));
    EXPECT_TRUE(a.Aname.isEmpty() && a.Hname.isEmpty() && a.Uname.isEmpty() && a.Passw.isEmpty() &&
                a.Wavdir2_.isEmpty() && a.TlsPin.isEmpty());
}

// Keys are the field name followed by the account number, so Scolor1 of account 1 is "Scolor11".
// Numbers are stored as decimal text, and the password is stored in its encoded form.
TEST_F(AccountStoreTest, SaveWritesEveryNumberedKey)
{
    Account a = sampleAccount(7);
    a.Passw = QStringLiteral("abc");
    saveadata(1, a);
    EXPECT_EQ(readSetting(QStringLiteral("Aname1")), a.Aname);
    EXPECT_EQ(readSetting(QStringLiteral("Hname1")), a.Hname);
    EXPECT_EQ(readSetting(QStringLiteral("Portno1")), QStringLiteral("1107"));
    EXPECT_EQ(readSetting(QStringLiteral("Uname1")), a.Uname);
    EXPECT_EQ(readSetting(QStringLiteral("Passw1")), QStringLiteral("97 98 99 "));
    EXPECT_EQ(readSetting(QStringLiteral("Check1")), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("Scolor11")), QString::number(0x0000FF + 7));
    EXPECT_EQ(readSetting(QStringLiteral("Scolor21")), QString::number(0x00FF00 + 7));
    EXPECT_EQ(readSetting(QStringLiteral("Wavmode1")), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("Wavdir2_1")), a.Wavdir2_);
    EXPECT_EQ(readSetting(QStringLiteral("Alc1")), QStringLiteral("0"));
    EXPECT_EQ(readSetting(QStringLiteral("Tls1")), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("TlsPin1")), a.TlsPin);
    EXPECT_EQ(a.TlsPin.size(), 64);
    EXPECT_EQ(readSetting(QStringLiteral("Proto1")), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("Folder1")), a.Folder);
    EXPECT_EQ(loadadata(1), a);

    // Two-digit numbers need their own keys: Aname10 must not collide with account 1's keys.
    saveadata(10, sampleAccount(10));
    EXPECT_EQ(readSetting(QStringLiteral("Aname10")), sampleAccount(10).Aname);
    EXPECT_EQ(loadadata(10), sampleAccount(10));
}

// Removing Proto1 and Folder1 gives the key layout of an older store, and the other fields must
// still load.
TEST_F(AccountStoreTest, StoreWrittenBeforeTheProtocolChoiceReadsAsPop3OnInbox)
{
    Account old = sampleAccount(2);
    saveadata(1, old);
    removeSetting(QStringLiteral("Proto1"));
    removeSetting(QStringLiteral("Folder1"));
    const Account a = loadadata(1);
    EXPECT_EQ(a.Proto, kProtoPop3);
    EXPECT_EQ(a.Folder, QStringLiteral("INBOX"));
    EXPECT_EQ(a.Hname, old.Hname);
}

TEST_F(AccountStoreTest, EmptyPasswordIsStoredEmpty)
{
    Account a = sampleAccount(1);
    a.Passw.clear();
    saveadata(1, a);
    // The "<absent>" fallback is not returned, so the key is written with an empty value rather
    // than left out.
    EXPECT_EQ(readSetting(QStringLiteral("Passw1"), QStringLiteral("<absent>")), QString());
    EXPECT_EQ(loadadata(1).Passw, QString());
}

// A value that does not parse as a number falls back to that field's default alone; Hname still
// loads.
TEST_F(AccountStoreTest, FieldThatDoesNotConvertKeepsItsDefault)
{
    saveadata(1, sampleAccount(2));
    writeSetting(QStringLiteral("Portno1"), QStringLiteral("pop"));
    writeSetting(QStringLiteral("Check1"), QStringLiteral("yes"));
    writeSetting(QStringLiteral("Scolor21"), QStringLiteral("#FFFF80"));
    const Account a = loadadata(1);
    EXPECT_EQ(a.Portno, 110);
    EXPECT_EQ(a.Check, 1);
    EXPECT_EQ(a.Scolor2, 16777088);
    EXPECT_EQ(a.Hname, sampleAccount(2).Hname);
}

// deleteadata(2) copies account 3 into slot 2 and lowers accountno from 3 to 2.
TEST_F(AccountStoreTest, DeletingTwoOfThreeMovesTheThirdDown)
{
    for (int n = 1; n <= 3; ++n)
        saveadata(n, sampleAccount(n));
    writeSetting(QStringLiteral("accountno"), QStringLiteral("3"));

    deleteadata(2);

    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("2"));
    EXPECT_EQ(loadadata(1), sampleAccount(1));
    EXPECT_EQ(loadadata(2), sampleAccount(3));
    // The number-3 keys stay where they were, beyond the count.
    EXPECT_EQ(loadadata(3), sampleAccount(3));
    EXPECT_EQ(readSetting(QStringLiteral("Aname3")), sampleAccount(3).Aname);
}

TEST_F(AccountStoreTest, DeletingTheLastOnlyLowersTheCountAndOutOfRangeDoesNothing)
{
    for (int n = 1; n <= 2; ++n)
        saveadata(n, sampleAccount(n));
    writeSetting(QStringLiteral("accountno"), QStringLiteral("2"));

    // With a count of 2, numbers 3 and 0 are out of range and change nothing.
    deleteadata(3);
    deleteadata(0);
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("2"));

    deleteadata(2);
    // Deleting the last account only lowers the count: its keys stay, so loadadata(2) still
    // returns it.
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("1"));
    EXPECT_EQ(loadadata(1), sampleAccount(1));
    EXPECT_EQ(loadadata(2), sampleAccount(2));
}

} // namespace

TEST_F(AccountStoreTest, LoginKeysRoundTripAndKeepAKeyringPasswordOutOfTheFile)
{
    const Account absent = loadadata(1);
    EXPECT_EQ(absent.Authmech, 0); // 自動 for stores written before the choice existed
    EXPECT_TRUE(absent.Tokencmd.isEmpty());
    EXPECT_EQ(absent.Pwkeyring, 0);

    Account a = sampleAccount(3);
    a.Authmech = 3;
    a.Tokencmd = QStringLiteral("oauth-helper --account \"仕事 用\"");
    saveadata(1, a);
    EXPECT_EQ(readSetting(QStringLiteral("Authmech1")), QStringLiteral("3"));
    EXPECT_EQ(readSetting(QStringLiteral("Tokencmd1")), a.Tokencmd);
    EXPECT_EQ(readSetting(QStringLiteral("Pwkeyring1")), QStringLiteral("0"));
    // The token command, with its quotes and spaces, must come back unchanged.
    EXPECT_EQ(loadadata(1), a);

    // The password lives in the keyring: whatever is in memory, the file gets nothing.
    a.Pwkeyring = 1;
    saveadata(1, a);
    EXPECT_EQ(readSetting(QStringLiteral("Passw1")), QString());
    const Account loaded = loadadata(1);
    EXPECT_EQ(loaded.Pwkeyring, 1);
    // The whole account is not compared here, because Passw is deliberately lost on the way
    // through the file.
    EXPECT_TRUE(loaded.Passw.isEmpty());
}
