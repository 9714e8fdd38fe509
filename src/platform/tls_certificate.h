#pragma once
// What both programs do with a server's certificate: verify it the same way (so the editor's
// look shows the verdict the checker will reach), the pin an account stores ("TlsPin"), and
// the user's words for each reason a certificate is refused.

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QStringList>

namespace platform {

// A client configuration that verifies the server against `authorities` (empty: the
// system's).
QSslConfiguration verifyingConfiguration(const QList<QSslCertificate> &authorities);

// Lowercase hexadecimal SHA-256 of the certificate's DER form, as "TlsPin" stores it: the
// editor writes it and the checker compares it, so both must make it the same way.
QString certificatePin(const QSslCertificate &certificate);

// Why a certificate was refused, in the program's words; Qt's own text for reasons users
// hardly ever meet.
QString certificateProblemText(const QSslError &error);
// The texts of `errors`, each once, in order.
QStringList certificateProblemTexts(const QList<QSslError> &errors);

} // namespace platform
