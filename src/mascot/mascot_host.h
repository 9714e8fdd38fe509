#pragma once
// What the mascot asks of the rest of the checker: the list window (its caption is the busy
// signal), the engine's counters and timers, and the commands its menu and animations start.
// The program wires the real list window and engine; tests use a recording double.

#include <QString>

namespace mascot {

class MascotHost {
public:
    virtual ~MascotHost() = default;

    // The list window's caption: it contains "チェック中" while a check runs and "削除中"
    // while messages are deleted.
    virtual QString caption() const = 0;

    // The engine's counters.
    virtual int newMailCount() const = 0;
    virtual int prevMailCount() const = 0;
    virtual qint32 junkCounter() const = 0;
    virtual void setJunkCounter(qint32 value) = 0;

    // The list window's alchemy button AlcBt.
    virtual void setAlcBtEnabled(bool on) = 0;

    // Commands.
    virtual void Popup_Sound() = 0;
    virtual void DoAlchemy() = 0;
    virtual void checkmail(int mode) = 0;
    virtual void mnu_opt() = 0;
    virtual void mnu_pop() = 0;
    virtual void mnu_end() = 0;
    virtual void ExecMailapp(int index) = 0;

    // The list window's periodic check timer.
    virtual void startCheckTimer() = 0;
    virtual void stopCheckTimer() = 0;
};

} // namespace mascot
