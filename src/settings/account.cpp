/*
 * Reads, writes and renumbers accounts kept under numbered setting keys, and encodes the stored
 * password. loadadata starts from clearadata's defaults, so a missing or unconvertible key keeps
 * its default. saveadata writes every field back. deleteadata shifts later accounts down by
 * loading each one and saving it one number lower. The password is stored as space-terminated
 * signed 16-bit ANSI codes, and it is stored empty when the keyring holds it.
 */
#include "settings/account.h"

#include "platform/codepage.h"
#include "settings/settings_store.h"

namespace settings {
namespace {

const QString kAccountCount = QStringLiteral("accountno");

// Reads a numbered key into an int16/int32 field, leaving the field alone when the stored
// text does not convert.
void loadInt16(qint16 &field, const QString &base, int n)
{
    field = readInt16(numberedKey(base, n), field);
}

void loadInt32(qint32 &field, const QString &base, int n)
{
    field = readInt32(numberedKey(base, n), field);
}

} // namespace

Account clearadata()
{
    return Account{};
}

Account loadadata(int n)
{
    Account a = clearadata();
    a.Aname = readSetting(numberedKey(QStringLiteral("Aname"), n), a.Aname);
    a.Hname = readSetting(numberedKey(QStringLiteral("Hname"), n), a.Hname);
    loadInt16(a.Portno, QStringLiteral("Portno"), n);
    a.Uname = readSetting(numberedKey(QStringLiteral("Uname"), n), a.Uname);
    // An empty stored value means no password and skips decodePassw; saveadata writes empty text
    // whenever Pwkeyring is 1.
    const QString storedPassw = readSetting(numberedKey(QStringLiteral("Passw"), n));
    a.Passw = storedPassw.isEmpty() ? QString() : decodePassw(storedPassw);
    loadInt16(a.Check, QStringLiteral("Check"), n);
    loadInt32(a.Scolor1, QStringLiteral("Scolor1"), n);
    loadInt32(a.Scolor2, QStringLiteral("Scolor2"), n);
    loadInt16(a.Wavmode, QStringLiteral("Wavmode"), n);
    a.Wavdir2_ = readSetting(numberedKey(QStringLiteral("Wavdir2_"), n), a.Wavdir2_);
    loadInt16(a.Alc, QStringLiteral("Alc"), n);
    loadInt16(a.Tls, QStringLiteral("Tls"), n);
    a.TlsPin = readSetting(numberedKey(QStringLiteral("TlsPin"), n), a.TlsPin);
    loadInt16(a.Authmech, QStringLiteral("Authmech"), n);
    a.Tokencmd = readSetting(numberedKey(QStringLiteral("Tokencmd"), n), a.Tokencmd);
    loadInt16(a.Pwkeyring, QStringLiteral("Pwkeyring"), n);
    loadInt16(a.Proto, QStringLiteral("Proto"), n);
    a.Folder = readSetting(numberedKey(QStringLiteral("Folder"), n), a.Folder);
    return a;
}

void saveadata(int n, const Account &account)
{
    const WriteBatch batch;
    writeSetting(numberedKey(QStringLiteral("Aname"), n), account.Aname);
    writeSetting(numberedKey(QStringLiteral("Hname"), n), account.Hname);
    writeInt16(numberedKey(QStringLiteral("Portno"), n), account.Portno);
    writeSetting(numberedKey(QStringLiteral("Uname"), n), account.Uname);
    writeSetting(numberedKey(QStringLiteral("Passw"), n), storedPassw(account));
    writeInt16(numberedKey(QStringLiteral("Check"), n), account.Check);
    writeInt32(numberedKey(QStringLiteral("Scolor1"), n), account.Scolor1);
    writeInt32(numberedKey(QStringLiteral("Scolor2"), n), account.Scolor2);
    writeInt16(numberedKey(QStringLiteral("Wavmode"), n), account.Wavmode);
    writeSetting(numberedKey(QStringLiteral("Wavdir2_"), n), account.Wavdir2_);
    writeInt16(numberedKey(QStringLiteral("Alc"), n), account.Alc);
    writeInt16(numberedKey(QStringLiteral("Tls"), n), account.Tls);
    writeSetting(numberedKey(QStringLiteral("TlsPin"), n), account.TlsPin);
    writeInt16(numberedKey(QStringLiteral("Authmech"), n), account.Authmech);
    writeSetting(numberedKey(QStringLiteral("Tokencmd"), n), account.Tokencmd);
    writeInt16(numberedKey(QStringLiteral("Pwkeyring"), n), account.Pwkeyring);
    writeInt16(numberedKey(QStringLiteral("Proto"), n), account.Proto);
    writeSetting(numberedKey(QStringLiteral("Folder"), n), account.Folder);
}

QString storedPassw(const Account &account)
{
    return account.Pwkeyring == 1 ? QString() : encodePassw(account.Passw);
}

void deleteadata(int k)
{
    const int count = readInt16(kAccountCount, 0);
    // A number outside 1..N names no account; moving anything then would corrupt the others.
    if (k < 1 || k > count)
        return;
    const WriteBatch batch;
    // The loop runs upward from k+1, so each account is read before its own number is overwritten.
    // With count 4 and k 2, account 3 moves to 2 and account 4 moves to 3. The keys of number 4
    // stay behind, beyond the new count of 3.
    for (int j = k + 1; j <= count; ++j)
        saveadata(j - 1, loadadata(j));
    writeInt16(kAccountCount, static_cast<qint16>(count - 1));
}

QString encodePassw(const QString &plain)
{
    QString result;
    for (const QChar ch : plain) {
        // A character with no ANSI code becomes '?'. Codes of 32768 and above are written as
        // signed 16-bit values, so 33440 is stored as "-32096 ".
        int code = platform::ansiCode(ch);
        if (code < 0)
            code = '?';
        if (code >= 32768)
            code -= 65536;
        result += QString::number(code);
        // Every code, the last included, is followed by a space; decodePassw reads only tokens
        // that end in one.
        result += u' ';
    }
    return result;
}

QString decodePassw(const QString &encoded)
{
    QString result;
    qsizetype pos = 0;
    while (pos < encoded.size()) {
        const qsizetype space = encoded.indexOf(u' ', pos);
        if (space < 0)
            break; // a last token with no space after it is not part of the password
        bool ok = false;
        // A token that does not convert is skipped, so stray text costs only that one character.
        int code = QStringView(encoded).mid(pos, space - pos).toInt(&ok);
        pos = space + 1;
        if (!ok)
            continue;
        // This undoes encodePassw's signed form, so -32096 becomes 33440 again.
        if (code < 0)
            code += 65536;
        // NUL is appended here directly because the check below drops any null QChar, which would
        // lose it.
        if (code == 0) {
            result += QChar(0);
            continue;
        }
        const QChar ch = platform::charFromAnsiCode(code);
        if (!ch.isNull())
            result += ch;
    }
    return result;
}

} // namespace settings
