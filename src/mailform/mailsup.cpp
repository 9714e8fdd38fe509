/*
 * Turns a configured mail program string into a program and its argument list for a direct start.
 * It also builds the viewer's text of a retrieved message from its subject, sender, attachment
 * names and body.
 */
#include "mailform/mailsup.h"

#include <QProcess>

namespace mailform {

MailProgramCommand parseMailProgram(const QString &path)
{
    MailProgramCommand command;
    if (path.isEmpty())
        return command;
    // For example, "/opt/mail prog" -n x gives the program /opt/mail prog and the arguments -n and
    // x. An unquoted path takes no arguments.
    if (path.startsWith(QLatin1Char('"'))) {
        const qsizetype close = path.indexOf(QLatin1Char('"'), 1);
        if (close < 0)
            return command;
        // Empty quotes leave an empty program, which the validity test rejects.
        command.program = path.mid(1, close - 1);
        command.arguments = QProcess::splitCommand(path.mid(close + 1));
    } else {
        command.program = path;
    }
    command.valid = !command.program.isEmpty();
    return command;
}

QString mailViewText(const pop3::MailEntry &entry)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Subject: ") + entry.subjectText + crlf;
    text += QStringLiteral("   From: ") + entry.fromText + crlf;
    if (entry.hasAttach)
        text += QStringLiteral(" Attach:  ") + entry.attachNames + crlf;
    return text + crlf + entry.bodyText;
}

} // namespace mailform
