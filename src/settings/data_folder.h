#pragma once
// The data folder holds the user's rules, the senders they trust and the log of every junk
// mail removed, with its senders and subjects: it is kept readable by its owner only.

#include <QString>

namespace settings {

// The data folder, created when missing, with every group and other permission removed
// (0700 for a new folder; a folder that exists with wider permissions is narrowed).
QString privateDataFolderPath();

} // namespace settings
