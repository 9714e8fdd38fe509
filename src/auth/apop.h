#pragma once
// RFC 1939 APOP: the MD5 digest of the greeting's timestamp followed by the password, in lower
// case hex. The password's bytes are those PASS would send (the ANSI code page), so a server
// that takes the one takes the other.

#include <QByteArray>
#include <QString>

namespace auth {

QByteArray apopDigest(const QByteArray &timestamp, const QString &password);
// "APOP <user> <digest>", without line end.
QString apopCommand(const QString &user, const QByteArray &timestamp, const QString &password);

} // namespace auth
