/*
 * Checks that pop3::EngineOptions::fromStore reads the checker's six settings as integers: a store
 * with nothing in it gives zero for all of them except Timeupval, which comes out as 1, and values
 * written as strings through settings::writeSetting come back as their numbers.
 */
#include "pop3/check_engine.h"
#include "settings/settings_store.h"

#include "temp_user_dirs.h"

namespace {

// Every test runs on the temporary user directories of TempUserDirsTest; the first test relies on
// the settings store there starting with nothing written.
class EngineOptionsTest : public TempUserDirsTest {};

TEST_F(EngineOptionsTest, EmptyStoreGivesTheCheckersDefaults)
{
    const pop3::EngineOptions o = pop3::EngineOptions::fromStore();
    EXPECT_EQ(o.accountno, 0);
    EXPECT_EQ(o.Option3value, 0) << "a new store shows error boxes";
    EXPECT_EQ(o.Option8value, 0);
    EXPECT_EQ(o.Checktimerval, 0);
    EXPECT_EQ(o.Closetimerval, 0);
    EXPECT_EQ(o.Timeupval, 1);
}

TEST_F(EngineOptionsTest, StoredValuesAreRead)
{
    const std::pair<const char *, const char *> stored[] = {
        {"accountno", "3"}, {"Option3value", "0"},   {"Option8value", "1"},
        {"Checktimerval", "5"}, {"Closetimerval", "10"}, {"Timeupval", "2"},
    };
    // Values are stored as text, so the test also covers the conversion, for example "10" read
    // back as Closetimerval 10.
    for (const auto &[key, value] : stored)
        settings::writeSetting(QString::fromLatin1(key), QString::fromLatin1(value));
    const pop3::EngineOptions o = pop3::EngineOptions::fromStore();
    EXPECT_EQ(o.accountno, 3);
    EXPECT_EQ(o.Option3value, 0);
    EXPECT_EQ(o.Option8value, 1);
    EXPECT_EQ(o.Checktimerval, 5);
    EXPECT_EQ(o.Closetimerval, 10);
    EXPECT_EQ(o.Timeupval, 2);
}

} // namespace
