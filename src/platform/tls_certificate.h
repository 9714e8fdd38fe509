#pragma once
// What both programs say about a server's certificate: the pin an account stores ("TlsPin")
// and the user's words for each reason a certificate is refused.

#include <QSslCertificate>
#include <QSslError>
#include <QString>

namespace platform {

// Lowercase hexadecimal SHA-256 of the certificate's DER form, as "TlsPin" stores it: the
// editor writes it and the checker compares it, so both must make it the same way.
QString certificatePin(const QSslCertificate &certificate);

// Why a certificate was refused, in the program's words; Qt's own text for reasons users
// hardly ever meet.
QString certificateProblemText(const QSslError &error);

} // namespace platform
