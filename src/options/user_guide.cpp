/*
 * Builds the user guide's path from the folder of the running program.
 */
#include "options/user_guide.h"

#include <QCoreApplication>
#include <QDir>

namespace options {

QString userGuidePath()
{
    return userGuidePathFrom(QCoreApplication::applicationDirPath());
}

QString userGuidePathFrom(const QString &binFolder)
{
    const QDir bin(binFolder);
    // cleanPath resolves the relative part against the programs' folder, so the result holds no
    // ".." segments.
    return QDir::cleanPath(bin.filePath(QStringLiteral(POMKU_GUIDE_FROM_BIN)) + u'/'
                           + QString::fromUtf16(kUserGuideFileName));
}

} // namespace options
