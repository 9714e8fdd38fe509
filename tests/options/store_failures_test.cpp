// The editor on a disk that takes no more: each command whose values do not reach the
// settings file says so once, and what reached it before is intact.

#include "file_size_limit.h"
#include "option_fixture.h"
#include "options/store_failures.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QFile>

namespace {

class StoreFailuresTest : public OptionWindowTest {
protected:
    void SetUp() override
    {
        OptionWindowTest::SetUp();
        options::reportStoreWriteFailures(dialogs);
    }
    void TearDown() override
    {
        settings::setStoreWriteFailureHandler(nullptr);
        OptionWindowTest::TearDown();
    }
    int failureBoxes() const
    {
        int n = 0;
        for (const platform::MessageRequest &r : dialogs.shown)
            if (r.text == settings::storeWriteFailureText(settings::storeFilePath())) {
                EXPECT_EQ(r.title, QStringLiteral("ポムク"));
                EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
                ++n;
            }
        return n;
    }
};

} // namespace

TEST_F(StoreFailuresTest, EachCommandThatCouldNotWriteSaysSoOnce)
{
    settings::writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("1234"));
    auto w = openWindow();
    {
        const FileSizeLimit full;
        w->Command5->click(); // the counter reset
        EXPECT_EQ(failureBoxes(), 1);
        w->general->option[2]->setChecked(!w->general->option[2]->isChecked());
        // The filter file goes first and cannot be written either: that is said, and the
        // store is not touched at all.
        w->OkBt->click();
        EXPECT_EQ(failureBoxes(), 1);
        ASSERT_FALSE(dialogs.shown.isEmpty());
        EXPECT_TRUE(dialogs.shown.last().text.contains(settings::kFilterFileName));
    }
    // The bytes themselves: a QSettings of this process would write what is pending.
    QFile file(settings::storeFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Pomkucnt=1234")) << "the file as it was";
}
