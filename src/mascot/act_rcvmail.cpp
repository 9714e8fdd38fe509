// Do_actRcvMail (state 4): the mascot stands up, walks 1300 twips to the right, turns and
// comes back with a bundle of letters, announces them and hands over to the list.

#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"
#include "platform/events.h"

#include <array>

namespace mascot {
namespace {

struct WalkStep {
    int frame;      // pic_zapo3 index
    int move;       // twips added to zapoRight
    bool place;     // fit and place
    int next;       // ms to the next step
};

// Steps 0 to 14.
constexpr std::array<WalkStep, 15> kWalk = {{
    {0, 0, true, 200},
    {1, 0, false, 150},
    {2, 200, true, 150},
    {1, 200, true, 150},
    {3, 300, true, 300},
    {1, 200, true, 150},
    {2, 200, true, 150},
    {1, 200, true, 150},
    {4, 0, true, 150},
    {5, -200, true, 150},
    {4, -200, true, 150},
    {6, -200, true, 150},
    {4, -200, true, 150},
    {5, -200, true, 150},
    {4, -300, true, 1500},
}};

} // namespace

void zapoform::Do_actRcvMail()
{
    if (animStep == 0) {
        unballoon();
        controls(false);
        m_walkHome = zapoRight;
        m_walking = true;
    }
    if (animStep <= 14) {
        const WalkStep &s = kWalk[size_t(animStep)];
        walk(s.frame);
        if (animStep == 14)
            drawBlock(zapo2(0), QSize(16, 20), QPoint(13, 20)); // the talking face
        zapoRight += s.move;
        if (s.place)
            fitAndPlace();
        if (animStep == 14) {
            balloon(0, 710);
            flushDrawing();
            // The balloon is on the screen before the list and the sounds come.
            platform::yieldOnce();
            m_host.Popup_Sound();
        }
        next(s.next, animStep + 1);
        return;
    }
    if (animStep == 15) {
        unballoon();
        restingFrame(false);
        controls(true);
        m_walking = false;
        fitAndPlace();
        if (m_options.alchemyAfterMail)
            next(1000, 16);
        else
            idle();
        return;
    }
    m_host.DoAlchemy();
}

} // namespace mascot
