#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <memory>

namespace settings {
namespace {

const QString kGroup = QStringLiteral("setting");
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file holds encoded passwords: it is created owner-only, and put back to owner-only
// should anything (an editor, a copy) have widened it.
void keepOwnerOnly(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
            file.close();
        return;
    }
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) == 0 && (st.st_mode & 0777) != 0600)
        ::chmod(native.constData(), 0600);
}

// One QSettings per store file; a different file (another XDG_CONFIG_HOME) gets a fresh one.
std::unique_ptr<QSettings> instance;
QString openPath;

QSettings &store()
{
    const QString path = storeFilePath();
    if (!instance || openPath != path) {
        instance = std::make_unique<QSettings>(path, QSettings::IniFormat);
        openPath = path;
    }
    return *instance;
}

QString groupKey(const QString &key)
{
    return kGroup + u'/' + key;
}

int openBatches = 0;
bool batchWrote = false;
bool lastWriteOk = true;
StoreWriteFailureHandler failureHandler;

void reportFailure(const QString &path)
{
    if (failureHandler)
        failureHandler(path);
    else
        qWarning("pomkucheck: the settings could not be written to %s", qPrintable(path));
}

// Replaces the file with the cached values: one atomic replacement for everything changed.
bool flush()
{
    // A QSettings keeps the first error it met for good. Values it could not write stay
    // pending in Qt's shared copy of the file, and a fresh QSettings writes them as it opens.
    if (instance && instance->status() != QSettings::NoError)
        instance.reset();
    QSettings &s = store();
    const QString path = s.fileName();
    keepOwnerOnly(path);
    s.sync();
    keepOwnerOnly(path);
    lastWriteOk = s.status() == QSettings::NoError;
    if (!lastWriteOk)
        reportFailure(path);
    return lastWriteOk;
}

bool writeThrough()
{
    if (openBatches > 0) {
        batchWrote = true;
        return true;
    }
    return flush();
}

// The value as a number's text. Qt's integer parsing stops at a NUL character and would read
// "12\0x" as 12: a value holding one is no number.
QString numberTextOf(const QString &key)
{
    const QString text = readSetting(key);
    return text.contains(QChar::Null) ? QString() : text;
}

} // namespace

WriteBatch::WriteBatch()
{
    ++openBatches;
}

WriteBatch::~WriteBatch()
{
    commit();
}

bool WriteBatch::commit()
{
    if (!m_open)
        return lastWriteOk;
    m_open = false;
    if (--openBatches == 0 && batchWrote) {
        batchWrote = false;
        return flush();
    }
    return openBatches > 0 || lastWriteOk;
}

bool lastStoreWriteSucceeded()
{
    return lastWriteOk;
}

void setStoreWriteFailureHandler(StoreWriteFailureHandler handler)
{
    failureHandler = std::move(handler);
}

QString storeWriteFailureText(const QString &path)
{
    return QStringLiteral("設定ファイルに書き込めなかったぜ\r\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\nディスクの空きと権限を確かめてくれよな");
}

QString storeFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pomkucheck/pomkucheck.ini");
}

QString dataFolderPath()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/pomkucheck");
    QDir().mkpath(path);
    return path;
}

QString readSetting(const QString &key, const QString &defaultValue)
{
    const QVariant value = store().value(groupKey(key));
    if (!value.isValid())
        return defaultValue;
    // We always write quoted strings; an unquoted "a,b" edited in by hand comes back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

bool hasSetting(const QString &key)
{
    return store().contains(groupKey(key));
}

void writeSetting(const QString &key, const QString &text)
{
    QSettings &s = store();
    const QString k = groupKey(key);
    // Unchanged values cost nothing: no replacement of the file, no trip to the disk.
    const QVariant now = s.value(k);
    if (now.isValid() && now.userType() == QMetaType::QString && now.toString() == text)
        return;
    s.setValue(k, text);
    writeThrough();
}

void removeSetting(const QString &key)
{
    QSettings &s = store();
    if (!s.contains(groupKey(key)))
        return;
    s.remove(groupKey(key));
    writeThrough();
}

void reloadStore()
{
    // Values that could not be written yet go first; the same sync reads the other's changes.
    if (!lastWriteOk && openBatches == 0) {
        flush();
        return;
    }
    if (instance && instance->status() != QSettings::NoError)
        instance.reset(); // an unreadable file: open it afresh
    store().sync();
}

qint16 readInt16(const QString &key, qint16 defaultValue)
{
    bool ok = false;
    const short v = numberTextOf(key).toShort(&ok);
    return ok ? v : defaultValue;
}

qint32 readInt32(const QString &key, qint32 defaultValue)
{
    bool ok = false;
    const int v = numberTextOf(key).toInt(&ok);
    return ok ? v : defaultValue;
}

qint16 readMeasure(const QString &key, qint16 defaultValue)
{
    bool ok = false;
    const float v = numberTextOf(key).toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return defaultValue;
    // Nearest whole twip, halves to even.
    const double rounded = std::nearbyint(double(v));
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return defaultValue;
    return static_cast<qint16>(rounded);
}

void writeInt16(const QString &key, qint16 value)
{
    writeSetting(key, QString::number(value));
}

void writeInt32(const QString &key, qint32 value)
{
    writeSetting(key, QString::number(value));
}

void writeMeasure(const QString &key, double twips)
{
    // Single precision, shortest text: "8730", or "8730.5" when there is a fraction.
    writeSetting(key, QString::number(double(float(twips)), 'g', std::numeric_limits<float>::digits10 + 1));
}

QString numberedKey(const QString &base, int number)
{
    return base + QString::number(number);
}

} // namespace settings
