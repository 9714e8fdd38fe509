#pragma once
// Certificates for the TLS tests, made once per test program with the openssl command: a test
// authority and server certificates for loopback. Nothing here is trusted by the system.

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

struct CertificateFiles {
    QString cert; // PEM
    QString key;  // PEM, unencrypted
};

class TestCertificates {
public:
    // Made at the first call; check ok() (error() says what failed).
    static const TestCertificates &instance();

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QString authorityFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QList<QSslCertificate> authorities() const;
    // Signed by the test authority for 127.0.0.1 and localhost.
    CertificateFiles server() const { return files(QStringLiteral("server")); }
    // Signed by the test authority for mail.example.org only.
    CertificateFiles otherHost() const { return files(QStringLiteral("other")); }
    // For 127.0.0.1 and localhost, signed by itself.
    CertificateFiles selfSigned() const { return files(QStringLiteral("self")); }

    // Lowercase hex SHA-256 of the certificate's DER form.
    static QString pinOf(const QString &pemFile);

private:
    TestCertificates();
    CertificateFiles files(const QString &name) const;
    bool openssl(const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace testsupport
