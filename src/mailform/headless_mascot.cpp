/*
 * Stands in for the mascot without a window, replaying the timing of its animations on one action
 * timer. A call that starts an animation sets m_state and m_step and runs tick at once; tick stops
 * the timer and hands the step to walkStep or alchemyStep, which do that step's work and call next
 * to arm the timer for the following one. Calls that end an animation set a state and go to idle,
 * which only stops the timer. Along the way the form's buttons, sounds and alchemy are driven, and
 * its caption is polled for progress.
 */
#include "mailform/headless_mascot.h"

#include "mailform/check_cycle.h"
#include "mailform/mailform.h"
#include "platform/sound.h"
#include "settings/checker_options.h"

namespace mailform {
namespace {

// mascotState values of the character.
constexpr int kStateIdle = 1;
constexpr int kStateResume = 2;
constexpr int kStateMailArrival = 4;
constexpr int kStateAlchemy = 5;
// tick does nothing in kStateIdle, kStateResume or kStateRestore, so a stray tick in them stays
// still.
constexpr int kStateRestore = 99;

// The arrival walk's delay after each step before the hand-over (steps 0..13).
constexpr int kWalkDelays[] = {200, 150, 150, 150, 300, 150, 150, 150, 150, 150, 150, 150, 150, 150};
// kWalkDelays covers steps 0 to 13 only, so walkStep reads it only while m_step is below 14; its
// delays sum to 2300 ms, which is kWalkToHandOverMs.
constexpr int kHandOverStep = 14;

} // namespace

HeadlessMascot::HeadlessMascot(MailForm &form, CheckCycle &engine, platform::Sound &sound)
    : m_form(form), m_engine(engine), m_sound(sound)
{
    m_actTimer.onTick([this] { tick(); });
}

void HeadlessMascot::applyOptions(const settings::CheckerOptions &options)
{
    m_saved.zapoBottom = options.zapoBottom;
    m_saved.itemFlag = options.itemFlag;
    m_saved.itemRight = options.itemX;
    m_saved.itemBottom = options.itemY;
    m_alchemyAfterWalk = options.option(4);
    m_alchemySoundOn = options.option(11);
    m_alchemySoundPath = options.wavDirAlc;
    // Every options change clears the new-mail flag.
    m_newMailFlag = 0;
}

void HeadlessMascot::freeze()
{
    stopTimers();
}

void HeadlessMascot::stopTimers()
{
    m_actTimer.stop();
}

void HeadlessMascot::startMailArrival()
{
    stopTimers();
    m_newMailFlag = 1;
    m_step = 0;
    m_state = kStateMailArrival;
    // The first walk step runs at once instead of after the timer's interval.
    tick();
}

void HeadlessMascot::returnToBase()
{
    // An alchemy gesture under way is not cut short by a return to base.
    if (m_state == kStateAlchemy)
        return;
    m_state = kStateRestore;
    m_step = 1;
    idle();
}

void HeadlessMascot::afterTimeup()
{
    m_state = kStateIdle;
    m_step = 1;
    idle();
}

void HeadlessMascot::startAlchemyGesture(int)
{
    m_step = 0;
    m_state = kStateAlchemy;
    tick();
}

void HeadlessMascot::returnToIdle()
{
    m_state = kStateRestore;
    m_step = 1;
    idle();
}

void HeadlessMascot::resumeAfterOptions()
{
    stopTimers();
    m_state = kStateResume;
    m_step = 1;
    idle();
}

void HeadlessMascot::idle()
{
    // Without a character there is no idle animation to run.
    m_actTimer.stop();
}

void HeadlessMascot::next(int ms, int step)
{
    // Records the step the next tick runs and arms the timer with this step's delay; tick stops
    // the timer first, so each armed step fires once.
    m_step = step;
    m_actTimer.setInterval(ms);
    m_actTimer.start();
}

void HeadlessMascot::tick()
{
    m_actTimer.stop();
    if (m_state == kStateMailArrival)
        walkStep();
    else if (m_state == kStateAlchemy)
        alchemyStep();
}

void HeadlessMascot::walkStep()
{
    // Step 0 disables the alchemy button, steps 0 to 13 wait their delays, step 14 pops the list
    // up with its sound, and step 15 enables the button again.
    if (m_step == 0)
        m_form.setAlcBtEnabled(false);
    if (m_step < kHandOverStep) {
        next(kWalkDelays[m_step], m_step + 1);
        return;
    }
    if (m_step == kHandOverStep) {
        m_form.Popup_Sound();
        next(kHandOverToEndMs, kHandOverStep + 1);
        return;
    }
    if (m_step == kHandOverStep + 1) {
        m_form.setAlcBtEnabled(true);
        if (m_alchemyAfterWalk)
            next(kEndToAlchemyMs, kHandOverStep + 2);
        else
            idle();
        return;
    }
    // Reached only at step 16, which step 15 arms when the alchemy follows the walk; no further
    // step is armed.
    m_form.DoAlchemy();
}

void HeadlessMascot::alchemyStep()
{
    const QString caption = m_form.windowTitle();
    switch (m_step) {
    case 0:
        m_form.setAlcBtEnabled(false);
        next(1500, 1);
        break;
    case 1:
    case 2:
    case 3:
        next(200, m_step + 1);
        break;
    // Step 4 repeats every second while the caption contains 削除中 and step 5 while it contains
    // チェック中, so the gesture cannot end while either shows.
    case 4:
        if (caption.contains(QStringLiteral("削除中")))
            next(1000, 4);
        else
            next(500, 5);
        break;
    case 5:
        if (caption.contains(QStringLiteral("チェック中"))) {
            next(1000, 5);
            break;
        }
        // Equal previous and new mail counts clear the new-mail flag.
        if (m_engine.prevMailCount() == m_engine.newMailCount())
            m_newMailFlag = 0;
        next(1000, 6);
        break;
    // With neither text in the caption the gesture takes 1500 + 3 × 200 + 500 + 1000 = 3600 ms
    // from step 0 to this end.
    default:
        m_form.setAlcBtEnabled(true);
        alchemySound();
        m_state = kStateIdle;
        idle();
        break;
    }
}

void HeadlessMascot::alchemySound()
{
    // Sound only with option 11 on; an empty path beeps instead of playing a file.
    if (!m_alchemySoundOn)
        return;
    if (m_alchemySoundPath.isEmpty())
        m_sound.beep();
    else
        m_sound.playAsync(m_alchemySoundPath);
}

} // namespace mailform
