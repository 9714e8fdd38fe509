// Do_actRestore (state 99): back to the base frame, with the letter pile as last computed.

#include "mascot/zapoform.h"

namespace mascot {

void zapoform::Do_actRestore()
{
    unballoon();
    Picture1.assign(zapo(0));
    DeleteRegion();
    SetForm(mailOverlay);
    envelope();
    idle();
}

} // namespace mascot
