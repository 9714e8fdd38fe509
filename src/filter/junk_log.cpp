#include "filter/junk_log.h"

#include "platform/codepage.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QFile>

namespace filter {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString junkLogBlock(const pop3::MailTable &table, const std::function<QString(int account)> &accountName,
                     const QDateTime &now)
{
    QString block = now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QLatin1Char(' ') + QString(45, QLatin1Char('-'))
                    + kCrLf;
    for (int a = 1; a <= table.accountCount(); ++a) {
        const int listed = qMin<int>(table.check(a).mailCount, table.capacity());
        QString lines;
        for (int m = 1; m <= listed; ++m) {
            const pop3::MailEntry &e = table.entry(m, a);
            if (!e.junkMark)
                continue;
            lines += QStringLiteral("From:") + e.fromText + kCrLf;
            lines += QStringLiteral("Subject:") + e.subjectText + kCrLf;
            lines += kCrLf;
        }
        if (!lines.isEmpty())
            block += QLatin1Char('[') + accountName(a) + QLatin1Char(']') + kCrLf + lines;
    }
    return block;
}

bool appendJunkLog(const QString &block)
{
    settings::dataFolderPath(); // creates the folder on first use
    QFile log(settings::dataFilePath(settings::kJunkLogFileName));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = platform::toAnsi(block);
    const bool written = log.write(bytes) == bytes.size();
    return log.flush() && written;
}

} // namespace filter
