/*
 * Decides, before a QApplication exists, whether a program answers and exits or goes on.
 * settleBeforeApplication checks help, then version, then the display platform, so "--help" and
 * "--version" work with no X server. chooseX11Platform leaves a platform named with -platform
 * alone, and also a QT_QPA_PLATFORM value that is neither Wayland nor xcb. In every other case it
 * probes the X display through xcb and sets xcb. The probe keeps one connection in a
 * function-local static for the rest of the process.
 */
#include "platform/program_start.h"

#include "platform/program_help.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

// Only whole arguments after argv[0] match. "-hv" matches neither option, and an option's value
// that happens to be "-v" still counts.
bool hasOption(int argc, char **argv, const char *longName, const char *shortName)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], longName) == 0 || std::strcmp(argv[i], shortName) == 0)
            return true;
    return false;
}

// Only the bare flag counts; "--platform=offscreen" as a single argument does not match.
bool platformOnCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

// The probe's connection stays open until the program ends: when it is the display's only
// client, closing it would make the X server reset just as the application connects, and that
// connection would fail.
bool xDisplayAnswers()
{
    struct Probe {
        std::string display;
        xcb_connection_t *connection = nullptr;
        ~Probe()
        {
            if (connection)
                xcb_disconnect(connection);
        }
    };
    static Probe probe;
    const char *display = std::getenv("DISPLAY");
    const std::string name = display ? display : "";
    // The kept connection is reused while DISPLAY is unchanged and the connection has no error. A
    // changed DISPLAY drops it and connects anew.
    if (probe.connection && probe.display == name && xcb_connection_has_error(probe.connection) == 0)
        return true;
    if (probe.connection)
        xcb_disconnect(probe.connection);
    probe.display = name;
    probe.connection = nullptr;
    // A server that is resetting (its last client has just gone) refuses for a moment.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // There are three attempts, with 100 ms pauses before the second and third, so at most
        // about 200 ms of waiting before giving up.
        if (attempt > 0)
            ::usleep(100 * 1000);
        int screen = 0;
        // A null display name makes xcb read DISPLAY itself. A failed connect still returns an
        // object to free, hence the error check and the disconnect below.
        xcb_connection_t *connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(connection) == 0) {
            probe.connection = connection;
            return true;
        }
        xcb_disconnect(connection);
    }
    return false;
}

} // namespace

QString versionText(const QString &program)
{
    return QStringLiteral("%1 %2.%3.%4")
        .arg(program)
        .arg(POMKU_VERSION_MAJOR)
        .arg(POMKU_VERSION_MINOR)
        .arg(POMKU_VERSION_PATCH);
}

bool asksForVersion(int argc, char **argv)
{
    return hasOption(argc, argv, "--version", "-v");
}

bool asksForHelp(int argc, char **argv)
{
    return hasOption(argc, argv, "--help", "-h");
}

DisplayChoice chooseX11Platform(int argc, char **argv)
{
    if (platformOnCommandLine(argc, argv))
        return DisplayChoice::Chosen;
    const char *named = std::getenv("QT_QPA_PLATFORM");
    // This is a prefix match, so values such as "wayland-egl" also count as Wayland and end up
    // replaced by xcb.
    const bool wayland = named && std::strncmp(named, "wayland", 7) == 0;
    // An empty QT_QPA_PLATFORM counts as unset. Values starting with "xcb" still go on to the
    // probe, so they too get the NoXDisplay message when no display answers.
    if (named && *named && !wayland && std::strncmp(named, "xcb", 3) != 0)
        return DisplayChoice::Chosen; // offscreen, vnc, ...: the user's choice
    if (!xDisplayAnswers())
        return DisplayChoice::NoXDisplay;
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return DisplayChoice::Chosen;
}

QString noXDisplayText(const QString &program)
{
    const char *display = std::getenv("DISPLAY");
    return QStringLiteral("%1: X ディスプレイに接続できません (DISPLAY=%2)。\n"
                          "ポムク LAN は X11 で動きます。X11 のセッションか、XWayland の動いている Wayland "
                          "のセッションで起動してください。\n"
                          "%1: cannot connect to an X display; it needs X11 (or XWayland on Wayland).\n")
        .arg(program, display && *display ? QString::fromLocal8Bit(display) : QStringLiteral("未設定"));
}

int settleBeforeApplication(const QString &program, int argc, char **argv)
{
    if (asksForHelp(argc, argv)) {
        std::fputs(helpText(program).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (asksForVersion(argc, argv)) {
        std::fputs(qPrintable(versionText(program) + QLatin1Char('\n')), stdout);
        return 0;
    }
    if (chooseX11Platform(argc, argv) == DisplayChoice::NoXDisplay) {
        std::fputs(noXDisplayText(program).toLocal8Bit().constData(), stderr);
        return 1;
    }
    // -1 lies outside the statuses returned here, so main() can tell "go on" apart from 0 and 1.
    return -1;
}

} // namespace platform
