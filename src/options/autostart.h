#pragma once
// Start at login: an XDG autostart entry $XDG_CONFIG_HOME/autostart/pomku.desktop that runs
// the checker lying beside the editor.

#include <QString>

namespace options {

QString autostartFilePath();

// The entry exists and is not switched off ("Hidden=true").
bool autostartEnabled();

// Writes the entry for the checker at checkerPath, or removes it; false when the file could
// not be written or removed.
bool setAutostart(bool enabled, const QString &checkerPath);

// The checker beside the running program (pomkuopt and pomku share a folder).
QString checkerPathBesideEditor();

} // namespace options
