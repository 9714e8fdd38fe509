#pragma once
// zapoform: the mascot. A seated character in a shaped window at the right edge of the
// desktop that idles with small random animations, speaks in balloons, shows waiting mail by
// a letter pile and unseen mail by an envelope. Two timers drive it: the idle tick Timer1
// picks what to do, the step timer ActTimer runs one animation step per tick.

#include "mascot/mascot_options.h"
#include "mascot/mascot_pictures.h"
#include "mascot/mascot_state.h"
#include "mascot/msgform.h"
#include "mascot/shaped_form.h"
#include "mascot/twips_scale.h"
#include "mascot/wdform.h"
#include "platform/timer.h"

#include <QImage>

namespace mascot {

class MascotHost;
class RandomSource;

class zapoform : public ShapedForm {
    Q_OBJECT
public:
    // The frame size of the seated character, pixels.
    static constexpr int kWidth = 77;
    static constexpr int kHeight = 124;

    zapoform(MascotHost &host, RandomSource &random, const MascotPictures &pictures,
             TwipsScale scale = TwipsScale::fromScreen(), QWidget *parent = nullptr);
    ~zapoform() override;

    // --- Settings and placement ---
    // The settings load: stacking, switches, zapoBottom and zapoRight (the screen's right edge
    // less 40 pixels); newMailFlag is cleared.
    void applyOptions(const MascotOptions &options);
    // Places the mascot with its right edge at zapoRight and its bottom at zapoBottom, shows
    // it and starts its idle life.
    void ShowZapo();

    // --- Entry points of the rest of the checker ---
    // A check asked for by the user or by time: frozen on the current frame, balloon included.
    void freezeMascot();
    // A check ended without new mail: back to the base frame, unless the alchemy gesture runs.
    void returnMascotToBase();
    // An alchemy run that marked nothing or only marks: back to the base frame.
    void returnToIdle();
    // A server conversation was given up: the base frame, then idle.
    void mascotAfterTimeup();
    // The options editor has ended: whatever ran is left, the balloon goes, then idle.
    void resumeAfterOptions();
    // Timer1 and ActTimer stopped (AlcBt, DelBt, the menu's alchemy).
    void stopTimers();

    // --- Shared state ---
    qint16 mascotState = kStateNone;
    qint16 animStep = 0;
    qint16 newMailFlag = 0;  // 1: newly arrived mail not yet looked at (the envelope)
    qint16 mailOverlay = 0;  // 1: mail is listed (the letter pile)
    int zapoRight = 0;       // twips; int, so desktops wider than 32767 twips work too
    int zapoBottom = 0;      // twips
    qint16 itemFlag = 0;     // "ItemFlag": month of the item, 0 = none

    platform::Timer Timer1{1000};   // the idle tick
    platform::Timer ActTimer{100};  // the step timer

    wdform &balloonForm() { return m_wd; }
    msgform &tipForm() { return m_msg; }
    const MascotPictures &pictures() const { return m_pictures; }
    const MascotOptions &options() const { return m_options; }
    TwipsScale scale() const { return m_scale; }

    // The window's position in twips ("now").
    int leftTwips() const { return x() * m_scale.x; }
    int topTwips() const { return y() * m_scale.y; }

private:
    void Timer1Tick();
    void ActTimerTick();
    void placeAt(int rightTwips, int bottomTwips, int width, int height);

    // The terms the animation steps are written in.
    void recompute();
    void shape(const QImage &frame);
    void hold(const QImage &frame);
    void envelope();
    void face(int n);
    void mouth(int y);
    void letterPile();
    void balloon(int n, int d);
    void unballoon();
    void next(int ms, int step);
    void idle();

    // The idle animations and the return to idle.
    void Do_actBlink();
    void Do_actYawn();
    void Do_actSleep();
    void Do_actHair();
    void Do_actSnack();
    void Do_actIceCream();
    void Do_actCookie();
    void Do_actRestore();

    const QImage &zapo(int n) const { return m_pictures.pic_zapo[size_t(n)]; }

    MascotHost &m_host;
    RandomSource &m_random;
    MascotPictures m_pictures;
    TwipsScale m_scale;
    MascotOptions m_options;
    OverlayTable m_overlays;
    wdform m_wd;
    msgform m_msg;
};

} // namespace mascot
