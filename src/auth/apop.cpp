/*
 * Builds the APOP login: the digest hashes the timestamp bytes as received, then the password in
 * the ANSI code page, and the command puts that hex after the user.
 */
#include "auth/apop.h"

#include "platform/codepage.h"

#include <QCryptographicHash>

namespace auth {

QByteArray apopDigest(const QByteArray &timestamp, const QString &password)
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(timestamp);
    md5.addData(platform::toAnsi(password));
    // The 16-byte MD5 becomes 32 lower-case hex characters.
    return md5.result().toHex();
}

QString apopCommand(const QString &user, const QByteArray &timestamp, const QString &password)
{
    return QStringLiteral("APOP ") + user + QLatin1Char(' ') + QString::fromLatin1(apopDigest(timestamp, password));
}

} // namespace auth
