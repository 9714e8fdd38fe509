/*
 * Opens one connection to a server, reads its certificate chain during the TLS handshake, and
 * closes the connection again. Probe runs a small state machine. Port 2 style (STLS) reads the
 * greeting, sends STLS, then starts encryption; any other tls value connects encrypted at once.
 * The sslErrors, encrypted, error and timeout signals all end in finish or fail. Both go through
 * done, which sets Done first, aborts the socket and quits the local loop that run is blocked in.
 */
#include "options/certificate_probe.h"

#include "platform/tls_certificate.h"

#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

namespace options {
namespace {

// The steps of a probe; the loop ends at Done.
class Probe : public QObject {
public:
    Probe(const QString &host, qint16 tls, const QList<QSslCertificate> &authorities) : m_host(host), m_tls(tls)
    {
        // The given authorities decide what counts as verified, and the host name is checked
        // against the certificate.
        m_socket.setSslConfiguration(platform::verifyingConfiguration(authorities));
        m_socket.setPeerVerifyName(host);
        // Verification problems do not stop the probe: they are recorded once each, and the chain
        // is taken right away.
        connect(&m_socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
            for (const QString &text : platform::certificateProblemTexts(errors))
                if (!result.problems.contains(text))
                    result.problems.append(text);
            finish();
        });
        connect(&m_socket, &QSslSocket::encrypted, this, [this] { finish(); });
        connect(&m_socket, &QSslSocket::errorOccurred, this, [this] {
            // After done aborts the socket, any error it reports is ignored.
            if (m_step != Step::Done)
                fail(m_socket.errorString());
        });
        connect(&m_socket, &QSslSocket::readyRead, this, &Probe::onReadyRead);
    }

    void run(quint16 port, int timeoutMs)
    {
        // The timer belongs to m_loop, so it goes away with the probe; if the probe has already
        // ended, fail does nothing.
        QTimer::singleShot(timeoutMs, &m_loop, [this] { fail(QStringLiteral("ｻｰﾊﾞが応答しなかったぜ")); });
        if (m_tls == 2) {
            m_step = Step::Greeting;
            m_socket.connectToHost(m_host, port);
        } else {
            m_step = Step::Handshake;
            m_socket.connectToHostEncrypted(m_host, port);
        }
        // A probe that ended during connect already called quit, so exec is skipped rather than
        // waiting for a timeout.
        if (m_step != Step::Done)
            m_loop.exec();
    }

    CertificateProbeResult result;

private:
    enum class Step { Greeting, StlsSent, Handshake, Done };

    void onReadyRead()
    {
        if (m_step != Step::Greeting && m_step != Step::StlsSent)
            return;
        // One short line each: the greeting, then the answer to STLS.
        if (!m_socket.canReadLine()) {
            // Without a line end, more than 4096 buffered bytes count as a bad answer.
            if (m_socket.bytesAvailable() > 4096)
                fail(QStringLiteral("ｻｰﾊﾞの応答が読めなかったぜ"));
            return;
        }
        const QString line = QString::fromLatin1(m_socket.readLine(4096)).trimmed();
        if (!line.startsWith(QLatin1String("+OK"), Qt::CaseInsensitive)) {
            // A refused greeting shows the server's own line; a refused STLS gets a prefix.
            fail(m_step == Step::Greeting ? line : QStringLiteral("STARTTLSを受け付けてもらえなかったぜ: ") + line);
            return;
        }
        if (m_step == Step::Greeting) {
            m_step = Step::StlsSent;
            m_socket.write("STLS\r\n");
            return;
        }
        m_step = Step::Handshake;
        m_socket.startClientEncryption();
    }

    void finish()
    {
        if (m_step == Step::Done)
            return;
        // The chain is taken whether or not it verified.
        result.chain = m_socket.peerCertificateChain();
        // An empty chain is a failure even if problems were recorded.
        if (result.chain.isEmpty())
            result.failure = QStringLiteral("証明書が届かなかったぜ");
        done();
    }

    void fail(const QString &text)
    {
        if (m_step == Step::Done)
            return;
        result.failure = text;
        done();
    }

    void done()
    {
        // Set before abort, so the error signal that abort may cause is ignored.
        m_step = Step::Done;
        // Nothing is sent over the connection: it only had to show its certificate.
        m_socket.abort();
        m_loop.quit();
    }

    QSslSocket m_socket;
    QEventLoop m_loop;
    QString m_host;
    qint16 m_tls;
    Step m_step = Step::Greeting;
};

} // namespace

CertificateProbeResult probeCertificate(const QString &host, quint16 port, qint16 tls,
                                        const QList<QSslCertificate> &authorities, int timeoutMs)
{
    // The trimmed host is used both to connect and as the verify name.
    Probe probe(host.trimmed(), tls, authorities);
    probe.run(port, timeoutMs);
    return probe.result;
}

} // namespace options
