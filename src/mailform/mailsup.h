#pragma once
// Mailsup: small helpers of the list window (the mail program command line).

#include "pop3/mail_table.h"

#include <QString>
#include <QStringList>

namespace mailform {

// A mail program path: a plain program path, or a program path in double quotes followed
// by its arguments. The program is started directly, never through a shell.
struct MailProgramCommand {
    bool valid = false;
    QString program;
    QStringList arguments;
};

// Splits a configured path; invalid when empty or when a leading quote is never closed.
// An unquoted path is the program file as a whole, spaces and all.
MailProgramCommand parseMailProgram(const QString &path);

// The viewer's text of a retrieved message: subject, sender and (with attachments) their
// names, lined up on their colons, an empty line, then the body. Lines end in CR LF.
QString mailViewText(const pop3::MailEntry &entry);

} // namespace mailform
