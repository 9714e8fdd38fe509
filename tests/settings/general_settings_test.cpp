/*
 * Checks the settings layer's integer and path defaults for the checker and the editor, that
 * stored values override them and unreadable ones fall back, the hot-key slot round trip, and the
 * default "ZapoBottom" derived from screen height in twips.
 */
#include "platform/twips.h"
#include "settings/general_settings.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QGuiApplication>
#include <QScreen>

using namespace settings;

namespace {

class GeneralSettingsTest : public TempUserDirsTest {};

TEST_F(GeneralSettingsTest, EmptyStoreGivesEachProgramsDefaults)
{
    // Expected default of one integer key for each program; the two columns differ only for
    // Option4value (checker 1) and Option6value (editor 1).
    struct Row {
        const char *key;
        int checker;
        int editor;
    };
    const Row rows[] = {
        {"accountno", 0, 0},      {"Option1value", 0, 0},  {"Option2value", 0, 0},
        {"Option3value", 0, 0},   {"Option4value", 1, 0},  {"Option5value", 0, 0},
        {"Option6value", 0, 1},   {"Option7value", 0, 0},  {"Option8value", 0, 0},
        {"Option9value", 0, 0},   {"Option10value", 0, 0}, {"Option11value", 0, 0},
        {"Option12value", 0, 0},  {"Checktimerval", 0, 0}, {"Closetimerval", 0, 0},
        {"Timeupval", 1, 1},      {"Hotkeynum0", 113, 113}, {"Hotkeynum5", 118, 118},
        {"Pomkucnt", 0, 0},       {"ItemFlag", 0, 0},      {"ItemX", 0, 0},
        {"ItemY", 0, 0},          {"grdWidth0", 260, 260}, {"grdWidth1", 260, 260},
        {"grdWidth2", 130, 130},  {"grdWidth3", 2740, 2740}, {"grdWidth4", 4770, 4770},
        {"grdWidth5", 300, 300},  {"frmWidth", 8730, 8730}, {"frmHeight", 4710, 4710},
    };
    for (const Row &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        // Streaming the key name makes a failing row say which key it was.
        EXPECT_EQ(readOption(key, Program::Checker), row.checker) << row.key;
        EXPECT_EQ(readOption(key, Program::Editor), row.editor) << row.key;
    }
    // Path settings have no numeric form and are checked as strings, empty for both programs.
    for (const char *path : {"Mailerdir1", "Mailerdir2", "Wavdir", "Wavdir_alc"}) {
        EXPECT_EQ(defaultValue(QString::fromLatin1(path), Program::Checker), QString());
        EXPECT_EQ(defaultValue(QString::fromLatin1(path), Program::Editor), QString());
    }
}

TEST_F(GeneralSettingsTest, StoredValuesWinAndBadOnesFallBack)
{
    // A stored "0" beats the checker's default of 1 for this key.
    writeSetting(QStringLiteral("Option4value"), QStringLiteral("0"));
    // "junk" is not a number, so each program falls back to its own default: 0 for the checker, 1
    // for the editor.
    writeSetting(QStringLiteral("Option6value"), QStringLiteral("junk"));
    EXPECT_EQ(readOption(QStringLiteral("Option4value"), Program::Checker), 0);
    EXPECT_EQ(readOption(QStringLiteral("Option6value"), Program::Checker), 0);
    EXPECT_EQ(readOption(QStringLiteral("Option6value"), Program::Editor), 1);
}

TEST_F(GeneralSettingsTest, HotKeySlotsDefaultToCtrlF2ToF7)
{
    // Slot n defaults to 113 + n, so slot 5 reads 118 until it is written.
    for (int slot = 0; slot < kHotKeySlots; ++slot)
        EXPECT_EQ(readHotKeyNumber(slot), 113 + slot) << slot;
    writeHotKeyNumber(5, 65);
    // Zero is stored and read back as 0; it is not taken for absent and replaced by the default
    // 113.
    writeHotKeyNumber(0, 0);
    // The value lands under "Hotkeynum" plus the slot number, as a decimal string.
    EXPECT_EQ(readSetting(QStringLiteral("Hotkeynum5")), QStringLiteral("65"));
    EXPECT_EQ(readHotKeyNumber(5), 65);
    EXPECT_EQ(readHotKeyNumber(0), 0);
}

TEST_F(GeneralSettingsTest, ZapoBottomDefaultIsHalfOfScreenPlusMascot)
{
    // Traced: a 768-pixel-high screen at 15 twips per pixel is 11520 twips; (11520 + 124 × 15) / 2
    // = 13380 / 2 = 6690.
    EXPECT_EQ(defaultZapoBottom(768 * 15, 15), 6690);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int tpp = platform::twipsPerPixelY();
    // The stored-default path must agree with the same formula, integer division included, on the
    // real primary screen.
    EXPECT_EQ(defaultValue(QStringLiteral("ZapoBottom"), Program::Checker),
              QString::number((screen->geometry().height() * tpp + 124 * tpp) / 2));
}

} // namespace
