#pragma once
// The per-user settings store shared by pomku and pomkuopt: application "pomkucheck",
// section "setting". Every value is a string; numeric readers convert and fall back to
// their default when a value is absent or does not convert.

#include <QString>

#include <functional>

namespace settings {

// $XDG_CONFIG_HOME/pomkucheck/pomkucheck.ini (mode 0600: it holds the encoded passwords).
QString storeFilePath();
// $XDG_DATA_HOME/pomkucheck/ (created on demand): filter file, exempt file, junk log.
QString dataFolderPath();

QString readSetting(const QString &key, const QString &defaultValue = QString());
// A write or removal that leaves the value as this process last saw it touches nothing.
void writeSetting(const QString &key, const QString &text);
void removeSetting(const QString &key);
// Whether the store holds the key at all (a default stands in for an absent one).
bool hasSetting(const QString &key);
// Forget cached values so what the other program wrote since is what is read next.
void reloadStore();

// A write that changes a value reaches the file at once (replaced whole, owner-only). Inside
// a WriteBatch the writes of one operation (an account, the options' OK, the state stored at
// exit) reach it together, as one replacement, when the outermost batch ends: that is the
// flush point, and the other program started after it reads every value.
class WriteBatch {
public:
    WriteBatch();
    ~WriteBatch();
    WriteBatch(const WriteBatch &) = delete;
    WriteBatch &operator=(const WriteBatch &) = delete;
    // Ends the batch now. For the outermost batch: false when its writes did not reach the
    // file (reported to the failure handler as well); an inner batch leaves that to the outer.
    bool commit();

private:
    bool m_open = true;
};

// Whether the last replacement of the file succeeded (true before any write).
bool lastStoreWriteSucceeded();
// Called with the file's path each time changed values could not be written (full disk, no
// permission); they stay pending and go with the next write. Without a handler the failure
// goes to the log. Programs install one that tells the user.
using StoreWriteFailureHandler = std::function<void(const QString &path)>;
void setStoreWriteFailureHandler(StoreWriteFailureHandler handler);
// What both programs tell the user when the file at `path` could not be written.
QString storeWriteFailureText(const QString &path);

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
