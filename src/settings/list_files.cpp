#include "settings/list_files.h"

#include "platform/codepage.h"
#include "settings/data_folder.h"

#include <QFile>
#include <QSaveFile>

namespace settings {

QString defaultFilterText()
{
    return QStringLiteral("#[From、Subjectに日本語を含まないメール:JAPは日本語を示す予約語]\r\n"
                          "[From]<JAP,[Subject]<JAP\r\n"
                          "#[Subjectに'未承認'を含むメール:キーワードは''で括る]\r\n"
                          "[Subject]>'未承認'\r\n"
                          "#[Subjectに日本語を含まない添付ファイルのあるメール]\r\n"
                          "[Subject]<JAP,[Attach]>");
}

QString dataFilePath(const QString &name)
{
    return privateDataFolderPath() + u'/' + name;
}

QString readListFile(const QString &name, const QString &fallback)
{
    QFile file(dataFilePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    return platform::fromAnsi(file.readAll());
}

bool writeListFile(const QString &name, const QString &text)
{
    // The new text goes to a temporary file that replaces the old one only once it is
    // complete, so a failed write leaves the previous rules whole.
    QSaveFile file(dataFilePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = platform::toAnsi(text);
    // QSaveFile buffers; a failure while flushing (disk full) must be seen before commit,
    // which would otherwise put the cut-off text in place of the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace settings
