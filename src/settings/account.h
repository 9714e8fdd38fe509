#pragma once
// One mail account (POP3 or IMAP) as stored under numbered keys. Accounts are numbered 1 to "accountno".

#include <QString>

namespace settings {

inline constexpr qint16 kProtoPop3 = 0;
inline constexpr qint16 kProtoImap = 1;

struct Account {
    QString Aname;             // display name
    QString Hname;             // POP3 server host name
    qint16 Portno = 110;       // server TCP port
    QString Uname;             // user name sent with USER
    QString Passw;             // plain in memory, encoded in the store
    qint16 Check = 1;          // 1: takes part in mail checks
    qint32 Scolor1 = 0;        // row text colour, 0x00BBGGRR
    qint32 Scolor2 = 16777088; // row background colour, 0x00BBGGRR (FFFF80)
    qint16 Wavmode = 0;        // 0 common sound, 1 own sound (Wavdir2_), 2 no sound
    QString Wavdir2_;          // the account's own sound file
    qint16 Alc = 1;            // 1: junk alchemy handles this account
    qint16 Tls = 0;            // 0 plain POP3, 1 TLS from the start (POP3S), 2 STLS after the greeting
    QString TlsPin;            // accepted server certificate: lowercase hex SHA-256 of its DER form
    qint16 Authmech = 0;       // 認証方式: auth::Mechanism's store value, 0 自動 (src/auth/mechanism.h)
    QString Tokencmd;          // command printing an OAuth2 access token; empty: a password login
    qint16 Pwkeyring = 0;      // 1: the password lives in the keyring and "Passw" stays empty
    qint16 Proto = 0;          // 0 POP3, 1 IMAP
    QString Folder = QStringLiteral("INBOX"); // the IMAP folder checked

    bool operator==(const Account &) const = default;
};

Account clearadata();
Account loadadata(int n);
void saveadata(int n, const Account &account);
// Removes account k of "accountno": later accounts move down one number.
void deleteadata(int k);

QString encodePassw(const QString &plain);
// What saveadata writes as "Passw": nothing when the password lives in the keyring.
QString storedPassw(const Account &account);
QString decodePassw(const QString &encoded);

} // namespace settings
