#pragma once
// The token-introspection endpoint (tests/auth/introspection_server.py) Dovecot's oauth2
// passdb asks, on loopback: it knows the tokens given as token=user pairs. Ended when this
// object goes (its input closes), or by itself after a minute.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class IntrospectionEndpoint {
public:
    bool start(const QStringList &tokenUserPairs)
    {
        const QString script = qEnvironmentVariable("POMKU_SOURCE_DIR") + QStringLiteral("/tests/auth/introspection_server.py");
        m_process.start(QStringLiteral("python3"), QStringList{script, QStringLiteral("60")} + tokenUserPairs);
        if (!m_process.waitForStarted(5000) || !m_process.waitForReadyRead(10000))
            return false;
        m_port = m_process.readLine().trimmed().toUShort();
        return m_port != 0;
    }
    ~IntrospectionEndpoint()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/introspect").arg(m_port); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace testsupport
