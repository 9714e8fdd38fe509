#include "platform/program_start.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

bool platformOnCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

bool xDisplayAnswers()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    const bool ok = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return ok;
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
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    return false;
}

DisplayChoice chooseX11Platform(int argc, char **argv)
{
    if (platformOnCommandLine(argc, argv))
        return DisplayChoice::Chosen;
    const char *named = std::getenv("QT_QPA_PLATFORM");
    const bool wayland = named && std::strncmp(named, "wayland", 7) == 0;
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
    if (asksForVersion(argc, argv)) {
        std::fputs(qPrintable(versionText(program) + QLatin1Char('\n')), stdout);
        return 0;
    }
    if (chooseX11Platform(argc, argv) == DisplayChoice::NoXDisplay) {
        std::fputs(noXDisplayText(program).toLocal8Bit().constData(), stderr);
        return 1;
    }
    return -1;
}

} // namespace platform
