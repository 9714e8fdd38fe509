/*
 * Makes the test certificates once per process with the openssl command, in a temporary folder.
 * They are a self-signed authority, server and other signed by it, and a self-signed one, each as
 * name.pem and name.key. The first failing step stores its message in m_error and stops the rest,
 * so ok() is false and later files may be missing. The accessors only build paths into the folder;
 * authorities and pinOf read PEM files back through QSslCertificate.
 */
#include "test_certificates.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

namespace testsupport {
namespace {

// Our own configuration, so the machine's openssl.cnf adds no extensions of its own.
const char *const kConfig = "[req]\n"
                            "distinguished_name = dn\n"
                            "prompt = no\n"
                            "[dn]\n"
                            "CN = unused\n"
                            "[ca]\n"
                            "basicConstraints = critical,CA:TRUE\n"
                            "keyUsage = critical,keyCertSign,cRLSign\n"
                            "subjectKeyIdentifier = hash\n"
                            "[loopback]\n"
                            "basicConstraints = CA:FALSE\n"
                            "keyUsage = critical,digitalSignature\n"
                            "extendedKeyUsage = serverAuth\n"
                            "subjectAltName = IP:127.0.0.1,DNS:localhost\n"
                            "[other]\n"
                            "basicConstraints = CA:FALSE\n"
                            "keyUsage = critical,digitalSignature\n"
                            "extendedKeyUsage = serverAuth\n"
                            "subjectAltName = DNS:mail.example.org\n";

} // namespace

const TestCertificates &TestCertificates::instance()
{
    // A function-local static is built once, at the first call, even with several threads. The
    // folder and its files last until static destruction at program exit, when QTemporaryDir
    // removes them.
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // Dovecot's processes read the keys as root, but the folder must be reachable.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile config(m_dir.filePath(QStringLiteral("openssl.cnf")));
    // write returns -1 on failure.
    if (!config.open(QIODevice::WriteOnly) || config.write(kConfig) < 0) {
        m_error = QStringLiteral("cannot write openssl.cnf");
        return;
    }
    config.close();
    const QString cnf = config.fileName();
    // Each certificate gets a new unencrypted P-256 key, made together with its request.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const auto path = [this](const char *name) { return m_dir.filePath(QString::fromLatin1(name)); };
    // req -x509 makes a key and a certificate signed by that key in one step. It is valid for
    // three days, with extensions from the named section of the file written above.
    const auto selfSigned = [&](const char *name, const char *subject, const char *extensions) {
        return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-config"), cnf}
                       + ec
                       + QStringList{QStringLiteral("-keyout"), path(name) + QStringLiteral(".key"),
                                     QStringLiteral("-out"), path(name) + QStringLiteral(".pem"),
                                     QStringLiteral("-days"), QStringLiteral("3"), QStringLiteral("-subj"),
                                     QString::fromLatin1(subject), QStringLiteral("-extensions"),
                                     QString::fromLatin1(extensions)});
    };
    // Takes two steps: a key and a request with the given subject, then x509 -req signs the
    // request with ca.pem and ca.key, using extensions from the named section. -CAcreateserial
    // writes a serial file beside the authority on first use. It needs the ca files, so it runs
    // only after selfSigned("ca").
    const auto signedByCa = [&](const char *name, const char *subject, const char *extensions) {
        const QString csr = path(name) + QStringLiteral(".csr");
        return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-config"), cnf} + ec
                       + QStringList{QStringLiteral("-keyout"), path(name) + QStringLiteral(".key"),
                                     QStringLiteral("-out"), csr, QStringLiteral("-subj"),
                                     QString::fromLatin1(subject)})
            && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr,
                        QStringLiteral("-CA"), path("ca.pem"), QStringLiteral("-CAkey"), path("ca.key"),
                        QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("3"),
                        QStringLiteral("-extfile"), cnf, QStringLiteral("-extensions"),
                        QString::fromLatin1(extensions), QStringLiteral("-out"), path(name) + QStringLiteral(".pem")});
    };
    // The && chain stops at the first failure, keeping that step's m_error. The authority comes
    // first because both signed certificates need it.
    if (selfSigned("ca", "/O=Pomku tests/CN=Pomku Test Authority", "ca")
        && signedByCa("server", "/O=Pomku tests/CN=localhost", "loopback")
        && signedByCa("other", "/O=Pomku tests/CN=mail.example.org", "other"))
        selfSigned("self", "/O=Pomku tests/CN=pomku self-signed", "loopback");
}

bool TestCertificates::openssl(const QStringList &arguments)
{
    QProcess proc;
    // Merged channels put openssl's own messages into the failure text.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(QStringLiteral("openssl"), arguments);
    // A timeout, a crash or a non-zero exit code all count as failure.
    if (!proc.waitForFinished(30000) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2 %3")
                      .arg(arguments.join(u' '), proc.errorString(), QString::fromUtf8(proc.readAll()));
        return false;
    }
    return true;
}

CertificateFiles TestCertificates::files(const QString &name) const
{
    // Only paths; whether the files exist is not checked.
    return {m_dir.filePath(name + QStringLiteral(".pem")), m_dir.filePath(name + QStringLiteral(".key"))};
}

QList<QSslCertificate> TestCertificates::authorities() const
{
    // A missing or unreadable file gives an empty list.
    return QSslCertificate::fromPath(authorityFile());
}

QString TestCertificates::pinOf(const QString &pemFile)
{
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(pemFile);
    // digest hashes the DER form. A file with no certificate yields an empty string, and with
    // several only the first counts.
    return certs.isEmpty() ? QString()
                           : QString::fromLatin1(certs.first().digest(QCryptographicHash::Sha256).toHex());
}

} // namespace testsupport
