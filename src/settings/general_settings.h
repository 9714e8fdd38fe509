#pragma once
// The general settings and the checker's own state keys, with the defaults of each program.
// "Option4value" and "Option6value" differ between the checker and the editor.

#include <QString>

namespace settings {

enum class Program { Checker, Editor };

// Default text of a general or state key for the given program (the form's decimal text);
// an empty text for keys whose default is empty.
QString defaultValue(const QString &key, Program program);

// Reads an int16 general/state key with that program's default.
qint16 readOption(const QString &key, Program program);

// "ZapoBottom" default: half of (screen height + 124 pixels), in twips, whole-number division.
qint16 defaultZapoBottom(int screenHeightTwips, int twipsPerPixelY);

// Hot-key slots 0..5 ("Hotkeynum0".."Hotkeynum5"); default 113 + slot.
constexpr int kHotKeySlots = 6;
qint16 readHotKeyNumber(int slot);
void writeHotKeyNumber(int slot, qint16 number);

} // namespace settings
