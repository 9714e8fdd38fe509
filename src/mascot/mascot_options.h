#pragma once
// The settings the mascot applies; the checker's settings load reads them from the store.

#include <QString>

namespace mascot {

struct MascotOptions {
    bool alwaysOnTop = false;      // "Option6value": the mascot's windows in front of all others
    bool alchemyAfterMail = true;  // "Option4value": junk alchemy after the mail walk
    bool alchemySound = false;     // "Option11value": a sound after the alchemy gesture
    QString alchemySoundPath;      // "Wavdir_alc"; empty: the beep
    bool mailer1 = false;          // "Mailerdir1" is set: menu entry "ﾒｰﾗｰ1" enabled
    bool mailer2 = false;          // "Mailerdir2" is set: "ﾒｰﾗｰ2" enabled
    int zapoBottom = 0;            // "ZapoBottom", twips
    qint16 itemFlag = 0;           // "ItemFlag": month of the item, 0 = none
    double itemX = 0;              // "ItemX", "ItemY": the item's bottom-right corner, twips
    double itemY = 0;
};

} // namespace mascot
