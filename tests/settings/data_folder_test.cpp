/*
 * Tests that the private data folder is created, or narrowed when used, to owner-only permissions.
 * Creating the folder happens through writing a list file, and paths into the folder go through
 * dataFilePath or privateDataFolderPath. The fixture sets umask 022 for each test and restores it
 * afterwards, so permission results do not depend on the caller's mask.
 */
#include "settings/data_folder.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace settings;

namespace {

class DataFolderTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        TempUserDirsTest::SetUp();
        m_oldMask = ::umask(022); // the usual mask, which would leave a new folder 0755
    }
    void TearDown() override
    {
        ::umask(m_oldMask);
        TempUserDirsTest::TearDown();
    }

    static mode_t modeOf(const QString &path)
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        return st.st_mode & 07777;
    }

private:
    mode_t m_oldMask = 0;
};

TEST_F(DataFolderTest, NewFolderIsOwnerOnly)
{
    const QString folder = root() + QStringLiteral("/data/pomkucheck");
    ASSERT_FALSE(QFileInfo::exists(folder));
    ASSERT_TRUE(writeListFile(kFilterFileName, QStringLiteral("[Subject]>'x'")));
    EXPECT_EQ(privateDataFolderPath(), folder);
    EXPECT_EQ(modeOf(folder), mode_t(0700));
}

TEST_F(DataFolderTest, WiderFolderIsNarrowedOnUse)
{
    const QString folder = dataFolderPath();
    // Each mode grants some group or other bits, and every one of them must be cleared back to
    // 0700.
    for (const mode_t wide : {mode_t(0755), mode_t(0777), mode_t(0750), mode_t(0701)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), wide), 0);
        dataFilePath(kJunkLogFileName); // every path into the folder goes through here
        EXPECT_EQ(modeOf(folder), mode_t(0700)) << std::oct << wide;
    }
    // The owner's own bits are left as they are.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    privateDataFolderPath();
    EXPECT_EQ(modeOf(folder), mode_t(0500));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
}

// A plain file sits where the folder should be: writing a list file fails, and the file's mode
// stays 0644.
TEST_F(DataFolderTest, AFileInItsPlaceIsLeftAlone)
{
    const QString folder = dataFolderPath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0644), 0);
    EXPECT_FALSE(writeListFile(kFilterFileName, QStringLiteral("x")));
    EXPECT_EQ(modeOf(folder), mode_t(0644));
}

} // namespace
