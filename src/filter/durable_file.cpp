/*
 * Writes and reads files, with fsync on the file and, where an entry is added, renamed or removed,
 * on its folder too. replaceDurably goes through QSaveFile and syncs the temporary file before
 * commit renames it. writeDurablyAt writes in place and cuts back whatever got through when it
 * fails. readWhole tells a missing file (empty) from an unreadable one (nullopt).
 */
#include "filter/durable_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace filter {
namespace {

// A rename or a new file is durable only once its folder's entry is.
bool syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool syncFile(QFileDevice &file)
{
    // flush hands Qt's buffer to the system first; fsync on the handle then forces it to the disk.
    return file.flush() && ::fsync(file.handle()) == 0;
}

} // namespace

bool replaceDurably(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        if (!QFile::exists(path))
            return true;
        return QFile::remove(path) && syncFolderOf(path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The temporary file is synced before commit, so the renamed file's bytes are on disk before
    // its new name is.
    if (file.write(bytes) != bytes.size() || !syncFile(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && syncFolderOf(path);
}

bool writeDurablyAt(const QString &path, qint64 offset, const QByteArray &bytes)
{
    // Checked before opening, because ReadWrite creates a missing file, and only a new file needs
    // its folder synced.
    const bool created = !QFile::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // E.g. offset 100 with an 80-byte file writes at 80; a 120-byte file is cut to 100 first.
    if (file.size() < offset)
        offset = file.size(); // the file was cut meanwhile: append at its end
    if (file.size() > offset && !file.resize(offset))
        return false;
    if (!file.seek(offset) || file.write(bytes) != bytes.size() || !syncFile(file)) {
        file.close();
        // What part of the block got through is cut off again, so the file is as before.
        if (QFile again(path); again.open(QIODevice::ReadWrite) && again.resize(offset))
            syncFile(again);
        return false;
    }
    file.close();
    return !created || syncFolderOf(path);
}

qint64 fileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

std::optional<QByteArray> readAt(const QString &path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (length <= 0)
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return std::nullopt;
    return file.read(length);
}

std::optional<QByteArray> readWhole(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace filter
