#pragma once
// In the editor every write to the settings comes from a command of the user (an account's
// OK, a deletion, a reset, the options' OK): one that does not reach the file is told at once.

namespace platform {
class Dialogs;
}

namespace options {

// From now on a failed write of the store shows a message box through `dialogs`.
void reportStoreWriteFailures(platform::Dialogs &dialogs);

} // namespace options
