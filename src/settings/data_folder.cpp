#include "settings/data_folder.h"

#include "settings/settings_store.h"

#include <QFile>

#include <sys/stat.h>

namespace settings {

QString privateDataFolderPath()
{
    const QString path = dataFolderPath(); // creates it (with the process's umask)
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Only a real folder is narrowed; anything else in its place makes the writes fail.
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 077) != 0)
        ::chmod(native.constData(), st.st_mode & 0700);
    return path;
}

} // namespace settings
