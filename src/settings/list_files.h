#pragma once
// The filter file and the exempt file in the per-user data folder: one text each, code page
// 932, lines separated by CR LF exactly as typed, no line end after the last line.

#include <QString>

namespace settings {

inline const QString kFilterFileName = QStringLiteral("ゴミメールフィルタ");
inline const QString kExemptFileName = QStringLiteral("免除メールアドレス");
inline const QString kJunkLogFileName = QStringLiteral("ゴミメール.txt");

// Six rule and comment lines joined by CR LF, none after the last.
QString defaultFilterText();

// The file's whole text, or `fallback` when the file does not exist (a zero-byte file is "").
QString readListFile(const QString &name, const QString &fallback);
// Replaces the file atomically; false when it could not be written (the old file stays whole).
bool writeListFile(const QString &name, const QString &text);

// Full path of a file in the data folder.
QString dataFilePath(const QString &name);

} // namespace settings
