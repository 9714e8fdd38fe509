#include "filter/junk_log.h"

#include "platform/codepage.h"
#include "settings/account.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QFile>

#include <memory>
#include <unistd.h>

namespace filter {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Written to the disk itself, not only handed to the system: a deletion follows.
bool durable(QFile &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

JunkLogFile::JunkLogFile(QString path, QDateTime runStart)
    : m_path(std::move(path)), m_runStart(std::move(runStart))
{
}

std::unique_ptr<JunkLogFile> JunkLogFile::forAlchemyRun()
{
    settings::dataFolderPath(); // creates the folder on first use
    return std::make_unique<JunkLogFile>(
        settings::dataFilePath(settings::kJunkLogFileName), QDateTime::currentDateTime());
}

bool JunkLogFile::record(const settings::AccountIdentity &, const QString &accountName,
                         const QList<pop3::DeletedMessage> &messages)
{
    m_pending = messages;
    m_accountName = accountName;
    return writeBlock(accountName, messages);
}

bool JunkLogFile::writeBlock(const QString &accountName, const QList<pop3::DeletedMessage> &messages)
{
    QString block;
    if (!m_dateLineWritten)
        block = m_runStart.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QLatin1Char(' ')
                + QString(45, QLatin1Char('-')) + kCrLf;
    block += QLatin1Char('[') + accountName + QLatin1Char(']') + kCrLf;
    for (const pop3::DeletedMessage &m : messages)
        block += QStringLiteral("From:") + m.fromText + kCrLf + QStringLiteral("Subject:") + m.subjectText + kCrLf + kCrLf;

    QFile log(m_path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_sizeBefore = -1;
        return false;
    }
    m_sizeBefore = log.size();
    const QByteArray bytes = platform::toAnsi(block);
    if (log.write(bytes) == bytes.size() && durable(log))
        return true;
    log.close();
    cutBack();
    m_sizeBefore = -1;
    return false;
}

bool JunkLogFile::confirm(const settings::AccountIdentity &, const QList<bool> &deleted)
{
    if (m_sizeBefore < 0)
        return false;
    if (!deleted.contains(false)) {
        m_dateLineWritten = true; // the block stays as written
        m_sizeBefore = -1;
        return true;
    }
    QList<pop3::DeletedMessage> kept;
    for (qsizetype i = 0; i < m_pending.size() && i < deleted.size(); ++i)
        if (deleted[i])
            kept.append(m_pending[i]);
    if (!cutBack())
        return false;
    m_sizeBefore = -1;
    if (kept.isEmpty())
        return true;
    if (!writeBlock(m_accountName, kept))
        return false;
    m_dateLineWritten = true;
    m_sizeBefore = -1;
    return true;
}

void JunkLogFile::withdraw(const settings::AccountIdentity &)
{
    if (m_sizeBefore >= 0)
        cutBack();
    m_sizeBefore = -1;
}

int JunkLogFile::settle(const settings::AccountIdentity &, const std::optional<QSet<QByteArray>> &)
{
    // Transitional: this log keeps no journal across sessions yet, so nothing is pending.
    return 0;
}

bool JunkLogFile::cutBack()
{
    QFile log(m_path);
    return log.open(QIODevice::ReadWrite) && log.resize(m_sizeBefore) && durable(log);
}

} // namespace filter
