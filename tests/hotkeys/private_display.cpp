/*
 * Runs an Xvfb server of the test's own and learns its display number. start launches it with
 * -displayfd 1 and reads standard output until a full line arrives, then turns that line into the
 * ":N" name. The destructor stops the server, first politely and then by force.
 */
#include "private_display.h"

#include <QDeadlineTimer>

PrivateDisplay::~PrivateDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // If terminate is ignored for five seconds, kill ends it; the second wait lets the process
        // finish before the QProcess goes away.
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool PrivateDisplay::start()
{
    // -displayfd picks a free display number and writes it to stdout once it accepts clients.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray out;
    const QDeadlineTimer deadline(15000);
    // Output can arrive in pieces, so reading continues until a newline. The 200 ms waits keep the
    // deadline and exit checks running.
    while (!out.contains('\n')) {
        if (deadline.hasExpired() || m_server.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        m_server.waitForReadyRead(200);
        out += m_server.readAllStandardOutput();
    }
    // For example, the output "5\n" gives the name ":5".
    m_name = ':' + out.left(out.indexOf('\n')).trimmed();
    return true;
}
