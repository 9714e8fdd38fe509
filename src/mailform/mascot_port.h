#pragma once
// The desktop mascot as the list window and the engine see it (mascot::DesktopMascot).

#include <QString>

namespace settings {
struct CheckerOptions;
}

namespace mailform {

// What the mascot keeps in the store at exit.
struct MascotSavedState {
    qint16 zapoBottom = 0; // twips
    qint16 itemFlag = 0;   // month of the item, 0 = none
    double itemRight = 0;  // item window left + width, twips
    double itemBottom = 0; // item window top + height, twips
};

class Mascot {
public:
    virtual ~Mascot() = default;

    // Position, item state and newMailFlag from freshly read settings.
    virtual void applyOptions(const settings::CheckerOptions &options) = 0;
    virtual void ShowZapo() = 0;

    // A check asked for by the user or by time: the mascot stays on its frame.
    virtual void freeze() = 0;
    // A check ended with new mail: the arrival walk, which hands over to Popup_Sound
    // and, with "Option4value", to DoAlchemy.
    virtual void startMailArrival() = 0;
    // A check ended without new mail: back to the base frame unless the alchemy gesture runs.
    virtual void returnToBase() = 0;
    // A server was given up: back to idle.
    virtual void afterTimeup() = 0;
    // Junk is being removed (mode 0: by the alchemy run, 1: by DelBt); the deletion runs.
    virtual void startAlchemyGesture(int mode) = 0;
    // Back to idle from whatever it does (alchemy found nothing, options editor ended).
    virtual void returnToIdle() = 0;
    // The options editor has ended: leave whatever it did and go back to idle.
    virtual void resumeAfterOptions() = 0;
    // Stop Timer1 and ActTimer (AlcBt, DelBt).
    virtual void stopTimers() = 0;

    // What the mascot has to say about failed checks, in its balloon until it is taken back
    // (an empty text).
    virtual void sayNotice(const QString &text) = 0;

    virtual void clearNewMailFlag() = 0;
    virtual int newMailFlag() const = 0;
    virtual void setMailerMenuEnabled(int index, bool enabled) = 0;

    virtual MascotSavedState savedState() const = 0;
    // Closes the balloon, mascot, tip and item windows (shutdown).
    virtual void unloadWindows() = 0;
};

} // namespace mailform
