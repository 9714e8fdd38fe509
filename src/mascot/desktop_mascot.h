/*
 * Presents one owned zapoform through the checker's Mascot interface; nearly every override
 * forwards a single call to it. newMailFlag is read and cleared directly on the zapoform's field.
 */
#pragma once
// The desktop mascot as the list window and the engine see it: the character zapoform with
// its balloon, tip and item, driven by the checker's calls.

#include "mailform/mascot_port.h"
#include "mascot/mailform_host.h"
#include "mascot/random_source.h"
#include "mascot/zapoform.h"

#include <memory>

namespace platform {
class Dialogs;
class Sound;
} // namespace platform

namespace mascot {

class DesktopMascot : public mailform::Mascot {
public:
    // The pictures default to the program's resources; any other set can be passed in.
    DesktopMascot(mailform::MailForm &form, mailform::CheckCycle &engine, platform::Dialogs &dialogs,
                  platform::Sound &sound, const MascotPictures &pictures = MascotPictures::fromResources());
    ~DesktopMascot() override;

    void applyOptions(const settings::CheckerOptions &options) override;
    void ShowZapo() override { m_zapo->ShowZapo(); }
    void freeze() override { m_zapo->freezeMascot(); }
    void startMailArrival() override { m_zapo->startMailArrival(); }
    void returnToBase() override { m_zapo->returnMascotToBase(); }
    void afterTimeup() override { m_zapo->mascotAfterTimeup(); }
    void startAlchemyGesture(int mode) override { m_zapo->startAlchemyGesture(mode); }
    void returnToIdle() override { m_zapo->returnToIdle(); }
    void resumeAfterOptions() override { m_zapo->resumeAfterOptions(); }
    void stopTimers() override { m_zapo->stopTimers(); }
    void sayNotice(const QString &text) override { m_zapo->sayNotice(text); }
    void clearNewMailFlag() override { m_zapo->newMailFlag = 0; }
    int newMailFlag() const override { return m_zapo->newMailFlag; }
    void setMailerMenuEnabled(int index, bool enabled) override { m_zapo->setMailerMenuEnabled(index, enabled); }
    mailform::MascotSavedState savedState() const override;
    void unloadWindows() override;

    // Gives direct access to the character, outside the Mascot interface.
    zapoform &zapo() { return *m_zapo; }

private:
    // m_host and m_random are declared before m_zapo. They are therefore built before the zapoform
    // that is given references to them, and destroyed after it.
    MailformHost m_host;
    ClockSeededRandom m_random;
    std::unique_ptr<zapoform> m_zapo;
};

} // namespace mascot
