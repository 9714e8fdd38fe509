/*
 * Turns login start on or off by writing or removing one desktop entry in the user's autostart
 * folder, and reads back whether it is on. setAutostart builds the entry text, quotes the checker
 * path for its Exec key and writes the whole file through QSaveFile. autostartEnabled treats a
 * missing file or a "Hidden=true" line as off.
 */
#include "options/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace options {
namespace {

// The Exec key's quoting: a path with spaces or specials goes in double quotes, with
// backslash before ", `, $ and \ (the desktop entry format).
QString execArgument(const QString &path)
{
    // Paths made only of letters, digits and these characters go into Exec unquoted.
    static const QString plain = QStringLiteral("/._-+");
    const bool needsQuotes = std::any_of(path.begin(), path.end(), [](QChar c) {
        return !(c.isLetterOrNumber() || plain.contains(c));
    });
    if (!needsQuotes)
        return path;
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // The whole key is read as a string value first, which turns "\\" into "\".
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

} // namespace

QString autostartFilePath()
{
    // The user's config folder, usually ~/.config, so the entry is per user.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/pomku.desktop");
}

bool autostartEnabled()
{
    QFile file(autostartFilePath());
    // A missing or unreadable file counts as off.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line == "Hidden=true")
            return false;
    }
    return true;
}

bool setAutostart(bool enabled, const QString &checkerPath)
{
    const QString path = autostartFilePath();
    // An entry that is already gone counts as success.
    if (!enabled)
        return !QFile::exists(path) || QFile::remove(path);
    // Creates the autostart folder if it does not exist yet.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Pomku LAN\n"
                                         "Name[ja]=ポムク LAN\n"
                                         "Comment=Checks your POP3 mailboxes\n"
                                         "Comment[ja]=POP3 のメールボックスをチェックします\n"
                                         "Exec=%1\n"
                                         "Icon=pomku\n"
                                         "Terminal=false\n"
                                         "Categories=Network;Email;\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgument(checkerPath));
    // QSaveFile writes to a temporary file. Only commit replaces the entry, so a failed write
    // leaves the old one as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entry.toUtf8());
    return file.commit();
}

QString checkerPathBesideEditor()
{
    // The checker is expected in the same folder as the running program.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pomku"));
}

} // namespace options
