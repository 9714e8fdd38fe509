#pragma once
// The program's mascot until the desktop character exists: no window, but every hand-over
// of the mascot's animations happens at the moment the animation would make it. The
// arrival walk shows the list and plays the new-mail sounds, then runs the alchemy when
// "Option4value" is set; the alchemy gesture waits for the deletion and the re-check and
// then plays the alchemy sound.

#include "mailform/mascot_port.h"
#include "platform/timer.h"

namespace platform {
class Sound;
}

namespace mailform {

class CheckCycle;
class MailForm;

class HeadlessMascot : public Mascot {
public:
    // The walk's step delays up to the hand-over (steps 0 to 13) and after it.
    static constexpr int kWalkToHandOverMs = 2300;
    static constexpr int kHandOverToEndMs = 1500;
    static constexpr int kEndToAlchemyMs = 1000;

    HeadlessMascot(MailForm &form, CheckCycle &engine, platform::Sound &sound);

    void applyOptions(const settings::CheckerOptions &options) override;
    void ShowZapo() override {}
    void freeze() override;
    void startMailArrival() override;
    void returnToBase() override;
    void afterTimeup() override;
    void startAlchemyGesture(int mode) override;
    void returnToIdle() override;
    void resumeAfterOptions() override;
    void stopTimers() override;
    void clearNewMailFlag() override { m_newMailFlag = 0; }
    int newMailFlag() const override { return m_newMailFlag; }
    void setMailerMenuEnabled(int, bool) override {}
    MascotSavedState savedState() const override { return m_saved; }
    void unloadWindows() override { stopTimers(); }

    int mascotState() const { return m_state; }
    int animStep() const { return m_step; }
    // ActTimer: its tick runs the current step; tests fire it.
    platform::Timer &ActTimer() { return m_actTimer; }

private:
    void tick();
    void walkStep();
    void alchemyStep();
    void next(int ms, int step);
    void idle();
    void alchemySound();

    MailForm &m_form;
    CheckCycle &m_engine;
    platform::Sound &m_sound;
    platform::Timer m_actTimer{100};
    MascotSavedState m_saved;
    bool m_alchemyAfterWalk = false;
    bool m_alchemySoundOn = false;
    QString m_alchemySoundPath;
    int m_state = 1;
    int m_step = 0;
    int m_newMailFlag = 0;
};

} // namespace mailform
