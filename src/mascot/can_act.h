#pragma once
// CanAct: the busy guard. While the list window's caption says that messages are deleted or
// mail is checked, the mascot's menu, the mail tip and dragging are refused with a tip.

#include <QString>

namespace mascot {

class msgform;

// forMenu non-zero: the menu or the mail tip is wanted; 0: a window is to be moved. True
// when the action may go ahead; otherwise the reason has been shown on the tip.
bool CanAct(int forMenu, const QString &caption, msgform &tip);

} // namespace mascot
