#pragma once
// The per-user settings store shared by pomku and pomkuopt: application "pomkucheck",
// section "setting". Every value is a string; numeric readers convert and fall back to
// their default when a value is absent or does not convert.

#include <QString>

namespace settings {

// $XDG_CONFIG_HOME/pomkucheck/pomkucheck.ini (mode 0600: it holds the encoded passwords).
QString storeFilePath();
// $XDG_DATA_HOME/pomkucheck/ (created on demand): filter file, exempt file, junk log.
QString dataFolderPath();

QString readSetting(const QString &key, const QString &defaultValue = QString());
void writeSetting(const QString &key, const QString &text);
void removeSetting(const QString &key);
// Whether the store holds the key at all (a default stands in for an absent one).
bool hasSetting(const QString &key);
// Forget cached values so what the other program wrote since is what is read next.
void reloadStore();

// Every write reaches the file at once. Inside a WriteBatch the writes of one operation
// (an account, the options' OK) reach it together when the outermost batch ends.
class WriteBatch {
public:
    WriteBatch();
    ~WriteBatch();
    WriteBatch(const WriteBatch &) = delete;
    WriteBatch &operator=(const WriteBatch &) = delete;
};

// Value forms.
qint16 readInt16(const QString &key, qint16 defaultValue);
qint32 readInt32(const QString &key, qint32 defaultValue);
// A twips length stored as a single-precision decimal, read back rounded to an int16.
qint16 readMeasure(const QString &key, qint16 defaultValue);
void writeInt16(const QString &key, qint16 value);
void writeInt32(const QString &key, qint32 value);
void writeMeasure(const QString &key, double twips);

// "Aname" + 3 -> "Aname3"; "Scolor1" + 1 -> "Scolor11".
QString numberedKey(const QString &base, int number);

} // namespace settings
