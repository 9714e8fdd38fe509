#pragma once
// What the hot keys reach in the checker. An unset command does nothing.

#include <functional>

namespace hotkeys {

struct HotKeyCommands {
    std::function<void()> mnu_opt;             // slot 0: the options editor
    std::function<void(int mode)> checkmail;   // slot 1, with mode 1
    std::function<void()> mnu_pop;             // slot 2: show the mail list
    std::function<void(int n)> ExecMailapp;    // slots 3 and 4, with 1 and 2
    std::function<void()> mnu_end;             // slot 5: quit

    // The re-set question after the quit key failed.
    std::function<void()> OpenOption; // Yes: edit the keys again
    std::function<void()> Endfun;     // No: the shutdown path...
    std::function<void()> End;        // ...then the program ends, even if shutdown was declined
};

} // namespace hotkeys
