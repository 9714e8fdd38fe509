#pragma once
// Fetches a POP3 server's certificate for the user to look at: connects the way the account
// will (TLS from the start, or STLS after the greeting), takes the certificate the handshake
// brings and hangs up before anything is sent over TLS. It waits in a local event loop, so the
// options window keeps painting.

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

namespace options {

struct CertificateProbeResult {
    QList<QSslCertificate> chain; // the server's certificate first; empty when none came
    QStringList problems;         // why it does not verify; empty: it does
    QString failure;              // why no certificate came
};

// tls: 1 TLS from the start, 2 STLS. authorities: trusted besides nothing else; empty means
// the system's.
CertificateProbeResult probeCertificate(const QString &host, quint16 port, qint16 tls,
                                        const QList<QSslCertificate> &authorities, int timeoutMs = 20000);

} // namespace options
