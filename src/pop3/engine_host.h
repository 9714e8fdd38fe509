#pragma once
// What the engine asks of the list window and the mascot. The engine keeps the state and the
// timers of the check cycle; the windows carry out these calls (tests use a recording double).

#include <QString>

namespace pop3 {

// Why a check of an account failed, as the user is told it.
enum class CheckFailure {
    WrongPassword, // the server refused the user name or password
    ServerRefused, // the server answered "-ERR" otherwise (in use, closed, ...)
    NoConnection,  // no connection, a reset, silence past the time-up
    Certificate,   // the server's certificate did not verify
    NoSecret,      // no password from the keyring, or no token from the token command
    NoSafeLogin,   // no login the account allows is possible with what the server offers
};

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The caption of the list window; it doubles as the busy signal ("チェック中", "削除中").
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &text) = 0;

    // The list window.
    virtual void FillMailList() = 0;
    virtual void ClearMarks() = 0;
    virtual void SetListHeader() = 0;
    virtual void clearMailList() = 0;          // the grid reduced to its header row
    virtual void setRetrBtEnabled(bool on) = 0;
    virtual void setDelBtEnabled(bool on) = 0;
    virtual void setMailBoxEnabled(bool on) = 0; // lvwMailBox
    virtual void setBusyPointer(bool busy) = 0;  // hourglass while true, else the default pointer
    virtual void hideMailform() = 0;             // closetimer's end
    // AlcBt and the mascot's menu entries mcheck and malchemy enabled ("controls on").
    virtual void controlsOn() = 0;

    // The mascot.
    // Start of a check asked for by the user or by time: stop Timer1 and ActTimer, so the
    // mascot stays on its frame until the check ends.
    virtual void freezeMascot() = 0;
    // End of a check with new mail: stop Timer1 and ActTimer, newMailFlag = 1, animStep = 0,
    // mascotState = 4, then Do_actRcvMail.
    virtual void startMailArrival() = 0;
    // End of a check without new mail: unless mascotState is 5 (the alchemy gesture runs),
    // unload wdform, mascotState = 99, animStep = 1, ActTimer 100 ms started.
    virtual void returnMascotToBase() = 0;
    // The time-up: unload wdform, mascotState = 1, animStep = 1, ActTimer 100 ms started.
    virtual void mascotAfterTimeup() = 0;

    // A check of account `account` (from 1) failed: the list's caption and the mascot's
    // balloon name the account and the reason, whatever "Option3value" says, without a box.
    // `detail` is the server's or the system's own text, if any.
    virtual void checkFailed(int account, CheckFailure kind, const QString &detail)
    {
        (void)account, (void)kind, (void)detail;
    }
    // A check of account `account` went through: what checkFailed said of it is cleared.
    virtual void checkSucceeded(int account) { (void)account; }
};

} // namespace pop3
