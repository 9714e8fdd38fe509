#pragma once
// What both programs settle before a QApplication exists: a help or version request answered
// without a display, and the X11 platform. Shaped windows, window positions and global keys need X11,
// so on a Wayland session the programs run through XWayland.

#include <QString>

namespace platform {

// "pomku 1.0.0": the program's name and the project's version.
QString versionText(const QString &program);

// True when the command line asks for the version ("--version" or "-v").
bool asksForVersion(int argc, char **argv);

// True when the command line asks for the usage ("--help" or "-h").
bool asksForHelp(int argc, char **argv);

enum class DisplayChoice {
    Chosen,     // the platform was left to the user or set to xcb
    NoXDisplay, // no X display can be reached: the program cannot run
};

// Chooses the xcb platform unless the user named another one (QT_QPA_PLATFORM or -platform),
// and checks that the X display answers. A Wayland choice in QT_QPA_PLATFORM is replaced by
// xcb, as nothing of the programs works there.
DisplayChoice chooseX11Platform(int argc, char **argv);

// The message on stderr when no X display is reachable.
QString noXDisplayText(const QString &program);

// Both steps for a program's main(): returns -1 to go on, or the exit status to end with
// (0 after printing the help or the version, 1 without an X display).
int settleBeforeApplication(const QString &program, int argc, char **argv);

} // namespace platform
