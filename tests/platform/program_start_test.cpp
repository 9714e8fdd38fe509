// Before a QApplication exists: --version, and the X11 platform chosen whenever an X display
// answers (XWayland on a Wayland session); without one the programs cannot run.

#include "platform/program_help.h"
#include "platform/program_start.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets (or with nullptr removes) an environment variable for one test, then restores it.
class EnvironmentVariable {
public:
    // Saves the old value and whether it was set at all, so the destructor can tell an empty value
    // from an absent one when restoring.
    EnvironmentVariable(const char *name, const char *value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The name pointer is kept, not copied; every caller shown passes a string literal.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// Builds a writable argc/argv pair from words. pointers refer into the buffers of strings, so
// strings must not change after construction.
struct Arguments {
    explicit Arguments(std::vector<std::string> words) : strings(std::move(words))
    {
        for (std::string &s : strings)
            pointers.push_back(s.data());
    }
    int argc() const { return int(pointers.size()); }
    char **argv() { return pointers.data(); }
    std::vector<std::string> strings;
    std::vector<char *> pointers;
};

TEST(ProgramStart, VersionIsAskedByItsOptionsOnly)
{
    const struct {
        std::vector<std::string> words;
        bool asks;
    } rows[] = {
        {{"pomku"}, false},
        {{"pomku", "--version"}, true},
        {{"pomku", "-v"}, true},
        {{"pomku", "-platform", "xcb", "--version"}, true},
        {{"pomku", "--versions"}, false},
        {{"pomku", "version"}, false},
    };
    // The last word is printed on failure to identify the row that failed.
    for (const auto &row : rows) {
        Arguments a(row.words);
        EXPECT_EQ(platform::asksForVersion(a.argc(), a.argv()), row.asks) << a.strings.back();
    }
    EXPECT_EQ(platform::versionText(QStringLiteral("pomkuopt")),
              QStringLiteral("pomkuopt %1.%2.%3").arg(POMKU_VERSION_MAJOR).arg(POMKU_VERSION_MINOR).arg(POMKU_VERSION_PATCH));
}

TEST(ProgramStart, HelpIsAskedByItsOptionsOnlyAndNeedsNoDisplay)
{
    const struct {
        std::vector<std::string> words;
        bool asks;
    } rows[] = {
        {{"pomku"}, false},
        {{"pomku", "--help"}, true},
        {{"pomku", "-h"}, true},
        {{"pomku", "--version", "--help"}, true},
        {{"pomku", "-help"}, false},
        {{"pomku", "help"}, false},
        {{"pomku", "--helpful"}, false},
    };
    for (const auto &row : rows) {
        Arguments a(row.words);
        EXPECT_EQ(platform::asksForHelp(a.argc(), a.argv()), row.asks) << a.strings.back();
    }

    // With neither DISPLAY nor QT_QPA_PLATFORM set, --help must still make settleBeforeApplication
    // return 0, where a missing display gives 1 in a later test.
    EnvironmentVariable display("DISPLAY", nullptr);
    EnvironmentVariable qpa("QT_QPA_PLATFORM", nullptr);
    for (const char *program : {"pomku", "pomkuopt"}) {
        Arguments a({program, "--help"});
        EXPECT_EQ(platform::settleBeforeApplication(QString::fromLatin1(program), a.argc(), a.argv()), 0) << program;
        const QString help = platform::helpText(QString::fromLatin1(program));
        EXPECT_TRUE(help.startsWith(QStringLiteral("使い方: %1 [オプション]\n").arg(QString::fromLatin1(program))))
            << help.toStdString();
        // Every help text must mention each of these options and the settings file name.
        for (const char *option : {"--help", "--version", "-display", "-platform", "pomkucheck.ini"})
            EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << program << " lacks " << option;
        EXPECT_TRUE(help.contains(QStringLiteral("man %1").arg(QString::fromLatin1(program)))) << help.toStdString();
    }
    // Each program says what it is for.
    EXPECT_NE(platform::helpText(QStringLiteral("pomku")).section(u'\n', 1, 2),
              platform::helpText(QStringLiteral("pomkuopt")).section(u'\n', 1, 2));
}

TEST(ProgramStart, ThePlatformTheUserNamedIsKept)
{
    // DISPLAY is removed for both cases, so Chosen can only come from the platform the user named,
    // not from an X display.
    EnvironmentVariable display("DISPLAY", nullptr);
    {
        EnvironmentVariable qpa("QT_QPA_PLATFORM", "offscreen");
        Arguments a({"pomku"});
        EXPECT_EQ(platform::chooseX11Platform(a.argc(), a.argv()), platform::DisplayChoice::Chosen);
        // An offscreen platform named in the environment is left unchanged.
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    }
    {
        EnvironmentVariable qpa("QT_QPA_PLATFORM", nullptr);
        Arguments a({"pomku", "-platform", "offscreen"});
        EXPECT_EQ(platform::chooseX11Platform(a.argc(), a.argv()), platform::DisplayChoice::Chosen);
        // A -platform argument is enough on its own; QT_QPA_PLATFORM stays unset.
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
}

TEST(ProgramStart, WithoutAnXDisplayTheProgramCannotRun)
{
    Arguments a({"pomku"});
    // Every combination of an unset, wayland or xcb platform with no DISPLAY or with :4711, a
    // display that does not answer here, must report NoXDisplay.
    for (const char *qpa : {static_cast<const char *>(nullptr), "wayland", "xcb"}) {
        EnvironmentVariable platformName("QT_QPA_PLATFORM", qpa);
        for (const char *display : {static_cast<const char *>(nullptr), ":4711"}) {
            EnvironmentVariable d("DISPLAY", display);
            EXPECT_EQ(platform::chooseX11Platform(a.argc(), a.argv()), platform::DisplayChoice::NoXDisplay)
                << (qpa ? qpa : "(unset)") << " " << (display ? display : "(no DISPLAY)");
        }
    }
    EnvironmentVariable d("DISPLAY", ":4711");
    EnvironmentVariable unnamed("QT_QPA_PLATFORM", nullptr);
    const QString text = platform::noXDisplayText(QStringLiteral("pomku"));
    // The message names the DISPLAY value that could not be reached.
    EXPECT_TRUE(text.startsWith(QStringLiteral("pomku: X ディスプレイに接続できません (DISPLAY=:4711)"))) << text.toStdString();
    // Without a reachable display, settleBeforeApplication returns 1.
    EXPECT_EQ(platform::settleBeforeApplication(QStringLiteral("pomku"), a.argc(), a.argv()), 1);
}

TEST(ProgramStart, AWaylandSessionWithXWaylandRunsOnX11)
{
    // The test relies on a real X display taken from the environment.
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        GTEST_SKIP() << "needs an X display (scripts/test runs the tests on Xvfb)";
    EnvironmentVariable qpa("QT_QPA_PLATFORM", "wayland");
    EnvironmentVariable wayland("WAYLAND_DISPLAY", "wayland-0");
    Arguments a({"pomku"});
    EXPECT_EQ(platform::chooseX11Platform(a.argc(), a.argv()), platform::DisplayChoice::Chosen);
    // When X answers, wayland is replaced by xcb. settleBeforeApplication then gives -1, unlike 0
    // for --help and 1 for no display.
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
    EXPECT_EQ(platform::settleBeforeApplication(QStringLiteral("pomku"), a.argc(), a.argv()), -1);
}

} // namespace
