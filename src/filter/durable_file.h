#pragma once
// Writes that are on the disk itself, not only handed to the system, before the caller goes
// on: a deletion on a mail server follows them.

#include <QByteArray>
#include <QString>

#include <optional>

namespace filter {

// Replaces the file with `bytes` in one step (a crash leaves the old or the new file whole);
// the file and its folder are synced. Empty `bytes` removes the file.
bool replaceDurably(const QString &path, const QByteArray &bytes);

// Appends `bytes` at `offset` (the file cut back there first when it is longer), then syncs
// the file, and its folder when the file was created. False when anything failed.
bool writeDurablyAt(const QString &path, qint64 offset, const QByteArray &bytes);

// The file's size; 0 when it does not exist.
qint64 fileSize(const QString &path);

// Up to `length` bytes from `offset`; nullopt when the file cannot be read.
std::optional<QByteArray> readAt(const QString &path, qint64 offset, qint64 length);

// The whole file; an empty array when it does not exist, nullopt when it cannot be read.
std::optional<QByteArray> readWhole(const QString &path);

} // namespace filter
