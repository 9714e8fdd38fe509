#pragma once
// zapoform: the mascot. A seated character in a shaped window at the right edge of the
// desktop that idles with small random animations, speaks in balloons, shows waiting mail by
// a letter pile and unseen mail by an envelope, walks off to fetch new mail, removes junk
// with an alchemy gesture, makes seasonal items and carries the checker's menu. Two timers
// drive it: the idle tick Timer1 picks what to do, the step timer ActTimer runs one step of
// the animation in progress per tick.

#include "mascot/itemform.h"
#include "mascot/mascot_options.h"
#include "mascot/mascot_pictures.h"
#include "mascot/mascot_state.h"
#include "mascot/msgform.h"
#include "mascot/shaped_form.h"
#include "mascot/twips_scale.h"
#include "mascot/wdform.h"
#include "mascot/window_drag.h"
#include "platform/timer.h"

#include <QDate>
#include <QImage>
#include <QPoint>

#include <functional>

class QAction;
class QMenu;

namespace platform {
class Dialogs;
class Sound;
} // namespace platform

namespace mascot {

class MascotHost;
class RandomSource;

// The services the mascot is handed.
struct MascotServices {
    MascotHost &host;
    RandomSource &random;
    platform::Dialogs &dialogs;
    platform::Sound &sound;
    std::function<QDate()> today = [] { return QDate::currentDate(); };
};

class zapoform : public ShapedForm {
    Q_OBJECT
public:
    // The frame size of the seated character, pixels.
    static constexpr int kWidth = 77;
    static constexpr int kHeight = 124;

    zapoform(const MascotServices &services, const MascotPictures &pictures,
             TwipsScale scale = TwipsScale::fromScreen(), QWidget *parent = nullptr);
    ~zapoform() override;

    // --- Settings and placement ---
    // The settings load: stacking, switches, zapoBottom and zapoRight (the screen's right edge
    // less 40 pixels), the item state, the mail program entries; newMailFlag is cleared.
    void applyOptions(const MascotOptions &options);
    // Places the mascot with its right edge at zapoRight and its bottom at zapoBottom, shows
    // it, restores the saved item and starts the mascot's idle life.
    void ShowZapo();
    // Back into view after the screen changed: the column at the right edge again, the
    // height and the item kept whole on the screen.
    void fitToScreen();

    // --- Entry points of the rest of the checker ---
    // A check asked for by the user or by time: frozen on the current frame, balloon included.
    void freezeMascot();
    // A check ended with new mail: the walk that fetches it.
    void startMailArrival();
    // A check ended without new mail: back to the base frame, unless the alchemy gesture runs.
    void returnMascotToBase();
    // An alchemy run that marked nothing or only marks: back to the base frame.
    void returnToIdle();
    // A server conversation was given up: the base frame, then idle.
    void mascotAfterTimeup();
    // The options editor has ended: whatever ran is left, the balloon goes, then idle.
    void resumeAfterOptions();
    // Junk is being removed on the server (mode 0: the alchemy run, 1: the list's delete
    // button): the alchemy gesture, until the deletion and the check after it have ended.
    void startAlchemyGesture(int mode);
    // Timer1 and ActTimer stopped (AlcBt, DelBt).
    void stopTimers();
    // What the checker has to say about failed checks: shown in the balloon now and whenever
    // the mascot comes back to rest, until it is taken back (empty) or the user clicks it away.
    void sayNotice(const QString &text);
    const QString &notice() const { return m_notice; }
    // "ﾒｰﾗｰ1" / "ﾒｰﾗｰ2" follow whether a mail program is configured.
    void setMailerMenuEnabled(int index, bool enabled);

    // --- The animations of the events ---
    void Do_actRcvMail();
    void Do_actAlchemy(int mode);
    void Do_actAlchemy2();

    // --- Menu and about box ---
    // Opens mfile at `globalPos` (the right button on the mascot), unless CanAct refuses.
    void openMenu(const QPoint &globalPos);
    void showAbout();
    QString aboutText() const;
    // How the menu is shown; tests choose an entry instead of a person.
    std::function<QAction *(QMenu &menu, const QPoint &globalPos)> menuRunner;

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
    itemform &itemForm() { return m_item; }
    QMenu &mfile() { return *m_mfile; }
    // The menu's entries by their names ("moption", "mcheck", ..., "mend").
    QAction *menuItem(const QString &name) const;
    const MascotPictures &pictures() const { return m_pictures; }
    const MascotOptions &options() const { return m_options; }
    TwipsScale scale() const { return m_scale; }

    // The window's position in twips ("now").
    int leftTwips() const { return x() * m_scale.x; }
    int topTwips() const { return y() * m_scale.y; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void Timer1Tick();
    void ActTimerTick();
    void placeAt(int rightTwips, int bottomTwips, int width, int height);
    // zapoRight as the screen gives it: its right edge less 40 pixels, in twips.
    int rightOfScreen() const;
    // The bottom edge (twips) nearest to `bottomTwips` that keeps the seated mascot in its
    // column whole on the screen.
    int bottomOnScreen(int bottomTwips) const;
    void buildMenu();
    void runMenuCommand(QAction *chosen);
    void showMailTip();
    // The walk or the gesture is replaced by another animation: put back what they changed.
    void leaveEventAnimation();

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
    // The notice's balloon, when there is one to say and the balloon is free.
    void noticeBalloon();
    void next(int ms, int step);
    void idle();
    void walk(int n);
    void fitAndPlace();
    void gesture(const QImage &frame, int overlayNo);
    void controls(bool on);
    void alchemySound();
    void restingFrame(bool envelopeWithPile);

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
    const QImage &zapo2(int n) const { return m_pictures.pic_zapo2[size_t(n)]; }

    MascotServices m_services;
    MascotHost &m_host;
    RandomSource &m_random;
    MascotPictures m_pictures;
    TwipsScale m_scale;
    MascotOptions m_options;
    OverlayTable m_overlays;
    wdform m_wd;
    msgform m_msg;
    itemform m_item;
    WindowDrag m_drag;
    QMenu *m_mfile = nullptr;
    int m_walkHome = 0;        // zapoRight when the walk began
    bool m_walking = false;    // the walk has left its column
    bool m_gesturing = false;  // the alchemy gesture has switched the controls off
    QString m_notice;          // what the failed checks say; empty when all went well
    bool m_noticeRead = false; // clicked away; said again at the next failure
};

} // namespace mascot
