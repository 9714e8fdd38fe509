#pragma once
// What the options editor has told the user once about where passwords live, kept as flags in
// the store so it is never said again:
//   "Nokeyringsaid"   flag: told that no keyring runs and passwords stay encoded in the file
//   "Keyringmovesaid" flag: offered to move the passwords in the file into the keyring

namespace settings {

enum class KeyringNotice {
    NoKeyring,
    MoveOffered,
};

bool noticeGiven(KeyringNotice notice);
void rememberNotice(KeyringNotice notice);

} // namespace settings
