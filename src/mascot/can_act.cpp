/*
 * Refuses an action while the caption shows the deleting or the checking marker, and puts the
 * reason on the tip, worded for the menu when forMenu is non-zero. Deleting is tested first, so it
 * wins when both markers appear.
 */
#include "mascot/can_act.h"

#include "mascot/msgform.h"

namespace mascot {

bool CanAct(int forMenu, const QString &caption, msgform &tip)
{
    if (caption.contains(QStringLiteral("削除中"))) {
        tip.ShowMsgform(forMenu != 0 ? QStringLiteral("削除中はメニュー表示できないよ")
                                     : QStringLiteral("削除中は動かせないよ"));
        return false;
    }
    if (caption.contains(QStringLiteral("チェック中"))) {
        tip.ShowMsgform(forMenu != 0 ? QStringLiteral("チェック中はメニュー表示できないよ")
                                     : QStringLiteral("チェック中は動かせないよ"));
        return false;
    }
    return true;
}

} // namespace mascot
