/*
 * Tests the settings store: values written under keys must come back exactly, both through the
 * store and through an independent QSettings reading a copy of the file; the file must stay mode
 * 0600, and outside changes must show after reloadStore. It also covers write batches that hold
 * back the disk until the outermost one ends, unchanged values that must not touch the file, write
 * failures that are reported and carried by the next write, the fallback rules of the numeric read
 * forms and the forming of numbered keys.
 */
#include "file_size_limit.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <string_view>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

using namespace settings;

namespace {

class SettingsStoreTest : public TempUserDirsTest {
protected:
    // What a fresh reader (the other program) sees: QSettings on a copy of the file, so
    // nothing of this process's cache takes part.
    QString readFromDisk(const QString &key)
    {
        const QString copy = root() + QStringLiteral("/copy.ini");
        // The old copy is removed first because QFile::copy refuses to overwrite an existing file.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(storeFilePath(), copy));
        QSettings other(copy, QSettings::IniFormat);
        // Keys live in the "setting" group; "<absent>" tells a missing key apart from an empty
        // value.
        return other.value(QStringLiteral("setting/") + key, QStringLiteral("<absent>")).toString();
    }

    // The file as the disk has it: which file (inode) and when it was last changed.
    struct FileStamp {
        // A replaced file gets a new inode, an in-place write new modification and change times;
        // comparing all three to the nanosecond catches either.
        ino_t inode = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const FileStamp &o) const
        {
            return inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
                   modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
                   changed.tv_nsec == o.changed.tv_nsec;
        }
    };
    static FileStamp stamp()
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(storeFilePath()).constData(), &st), 0);
        return {st.st_ino, st.st_mtim, st.st_ctim};
    }
};

TEST_F(SettingsStoreTest, PathsFollowTheUserFolders)
{
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), root() + "/config");
    EXPECT_EQ(storeFilePath(), root() + "/config/pomkucheck/pomkucheck.ini");
    EXPECT_EQ(dataFolderPath(), root() + "/data/pomkucheck");
    EXPECT_TRUE(QFileInfo(dataFolderPath()).isDir());
}

TEST_F(SettingsStoreTest, TextValuesComeBackExactly)
{
    // Each value trips a part of the INI format: commas that QSettings would split into a list,
    // quotes, backslashes, edge spaces, the @Variant prefix, comment signs, line breaks, text that
    // looks like a bool or a number, and the null string.
    const QStringList values = {
        QStringLiteral("a,b"),
        QStringLiteral("a, b ,c"),
        QStringLiteral("\"quoted\" and 'single'"),
        QStringLiteral("C:\\mail\\pomku.exe"),
        QStringLiteral("日本語のテキスト ﾎﾟｯﾌﾟｱｯﾌﾟ"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("@Variant(not really)"),
        QStringLiteral("key=value; # not a comment"),
        QStringLiteral("two\r\nlines"),
        QStringLiteral("true"),
        QStringLiteral("16777088"),
        QString(),
    };
    for (int i = 0; i < values.size(); ++i) {
        const QString key = QStringLiteral("Text%1").arg(i);
        writeSetting(key, values[i]);
        EXPECT_EQ(readSetting(key, QStringLiteral("<default>")), values[i]) << i;
        EXPECT_EQ(readFromDisk(key), values[i]) << i;
    }
}

TEST_F(SettingsStoreTest, AbsentAndRemovedKeysGiveTheDefault)
{
    EXPECT_EQ(readSetting(QStringLiteral("Aname1"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    removeSetting(QStringLiteral("NeverWritten"));
    EXPECT_FALSE(QFile::exists(storeFilePath())) << "removing nothing must not create the store";

    writeSetting(QStringLiteral("DustFilter"), QStringLiteral("old"));
    removeSetting(QStringLiteral("DustFilter"));
    EXPECT_EQ(readSetting(QStringLiteral("DustFilter"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    // The removal must reach the file too, not only this process's copy.
    EXPECT_EQ(readFromDisk(QStringLiteral("DustFilter")), QStringLiteral("<absent>"));
}

TEST_F(SettingsStoreTest, StoreFileIsOwnerOnlyAndStaysSo)
{
    writeSetting(QStringLiteral("Passw1"), QStringLiteral("97 98 99 "));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(storeFilePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ::chmod(QFile::encodeName(storeFilePath()).constData(), 0644);
    // After the file was opened up to 0644, the next write must bring it back to 0600, so
    // owner-only mode is expected after every write, not only on creation.
    writeSetting(QStringLiteral("Passw1"), QStringLiteral("100 "));
    ASSERT_EQ(::stat(QFile::encodeName(storeFilePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsStoreTest, ReloadSeesWhatTheOtherProgramWrote)
{
    writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("1"));

    // The other program rewrites the file (a later modification time, another size).
    QFile file(storeFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Non-ASCII text in QSettings' own \x escape form, and a quoted comma that keeps the value one
    // string.
    file.write("[setting]\naccountno=3\nAname3=\"\\x65e5\\x672c, x\"\n");
    file.close();
    // The time is moved ahead so the rewrite cannot share the first write's timestamp on a coarse
    // clock.
    file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);

    reloadStore();
    EXPECT_EQ(readSetting(QStringLiteral("accountno")), QStringLiteral("3"));
    EXPECT_EQ(readSetting(QStringLiteral("Aname3")), QStringLiteral("日本, x"));
}

TEST_F(SettingsStoreTest, HandEditedListValueReadsAsItsText)
{
    // The store folder is made by hand since no write has created it yet.
    QDir().mkpath(QFileInfo(storeFilePath()).path());
    QFile file(storeFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[setting]\nMailerdir1=a,b\n");
    file.close();
    reloadStore();
    // QSettings would read the unquoted a,b as a two-item list; the store must give the text back
    // as written.
    EXPECT_EQ(readSetting(QStringLiteral("Mailerdir1")), QStringLiteral("a,b"));
}

TEST_F(SettingsStoreTest, BatchReachesTheFileWhenItEnds)
{
    {
        const WriteBatch outer;
        writeSetting(QStringLiteral("Aname1"), QStringLiteral("one"));
        {
            const WriteBatch inner;
            writeSetting(QStringLiteral("Hname1"), QStringLiteral("pop.example.jp"));
        }
        // Even after the inner batch ended nothing is on the disk while the outer one lasts, yet
        // reads already see the pending value.
        EXPECT_FALSE(QFile::exists(storeFilePath()));
        EXPECT_EQ(readSetting(QStringLiteral("Hname1")), QStringLiteral("pop.example.jp"));
    }
    EXPECT_EQ(readFromDisk(QStringLiteral("Aname1")), QStringLiteral("one"));
    EXPECT_EQ(readFromDisk(QStringLiteral("Hname1")), QStringLiteral("pop.example.jp"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(storeFilePath()).constData(), &st), 0);
    // Batched writes end with the same owner-only mode as single ones.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsStoreTest, UnchangedValuesLeaveTheFileAlone)
{
    writeSetting(QStringLiteral("Aname1"), QStringLiteral("one"));
    writeInt16(QStringLiteral("ZapoBottom"), 9000);
    writeMeasure(QStringLiteral("ItemX"), 1234.5);
    writeSetting(QStringLiteral("Mailerdir1"), QString());
    const FileStamp before = stamp();

    // The same values again, in every form, and the removal of an absent key.
    writeSetting(QStringLiteral("Aname1"), QStringLiteral("one"));
    writeInt16(QStringLiteral("ZapoBottom"), 9000);
    // The number 9000 and the text "9000" count as the same value, as do the null and the empty
    // string below.
    writeSetting(QStringLiteral("ZapoBottom"), QStringLiteral("9000"));
    writeMeasure(QStringLiteral("ItemX"), 1234.5);
    writeSetting(QStringLiteral("Mailerdir1"), QStringLiteral(""));
    removeSetting(QStringLiteral("NeverWritten"));
    {
        const WriteBatch batch;
        writeInt16(QStringLiteral("ZapoBottom"), 9000);
    }
    EXPECT_TRUE(stamp() == before) << "an unchanged value replaced the file";

    // A change does replace it, and a reader sees it.
    writeInt16(QStringLiteral("ZapoBottom"), 9015);
    EXPECT_FALSE(stamp() == before);
    EXPECT_EQ(readFromDisk(QStringLiteral("ZapoBottom")), QStringLiteral("9015"));
}

TEST_F(SettingsStoreTest, ValueTheOtherProgramChangedIsWrittenAfterAReload)
{
    writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("15"));
    QSettings other(storeFilePath(), QSettings::IniFormat);
    other.setValue(QStringLiteral("setting/Pomkucnt"), QStringLiteral("0"));
    other.sync();
    reloadStore();
    // The disk now holds 0 while 15 was this program's last value; after the reload the same 15
    // must still be written rather than skipped as unchanged.
    writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("15"));
    EXPECT_EQ(readFromDisk(QStringLiteral("Pomkucnt")), QStringLiteral("15"));
}

TEST_F(SettingsStoreTest, WriteFailureIsReportedAndTheValueWrittenLater)
{
    QStringList reported;
    setStoreWriteFailureHandler([&reported](const QString &path) { reported << path; });
    writeSetting(QStringLiteral("Aname1"), QStringLiteral("one"));
    ASSERT_TRUE(lastStoreWriteSucceeded());
    {
        const FileSizeLimit full;
        writeSetting(QStringLiteral("Pomkucnt"), QStringLiteral("12345"));
        EXPECT_FALSE(lastStoreWriteSucceeded());
        // Not const, since commit() is called on it; its two writes fail as one report, giving two
        // in all with the single write before it.
        WriteBatch batch;
        writeSetting(QStringLiteral("ItemFlag"), QStringLiteral("12"));
        writeSetting(QStringLiteral("ZapoBottom"), QStringLiteral("9000"));
        EXPECT_FALSE(batch.commit()) << "a failed batch must say so";
    }
    EXPECT_EQ(reported, QStringList({storeFilePath(), storeFilePath()}));
    // What was on the disk is intact, and this program still reads its own values.
    EXPECT_EQ(readFromDisk(QStringLiteral("Aname1")), QStringLiteral("one"));
    EXPECT_EQ(readFromDisk(QStringLiteral("Pomkucnt")), QStringLiteral("<absent>"));
    // This process keeps the value it failed to write, though the disk lacks it.
    EXPECT_EQ(readSetting(QStringLiteral("Pomkucnt")), QStringLiteral("12345"));

    // The next write, with room again, takes everything that was left behind.
    writeSetting(QStringLiteral("Aname1"), QStringLiteral("two"));
    EXPECT_TRUE(lastStoreWriteSucceeded());
    EXPECT_EQ(readFromDisk(QStringLiteral("Aname1")), QStringLiteral("two"));
    EXPECT_EQ(readFromDisk(QStringLiteral("Pomkucnt")), QStringLiteral("12345"));
    EXPECT_EQ(readFromDisk(QStringLiteral("ItemFlag")), QStringLiteral("12"));
    EXPECT_EQ(readFromDisk(QStringLiteral("ZapoBottom")), QStringLiteral("9000"));
    // No new failure was reported once the write succeeded.
    EXPECT_EQ(reported.size(), 2);
    // The handler captures the local list by reference, so it is cleared before that list goes out
    // of scope.
    setStoreWriteFailureHandler(nullptr);
}

TEST_F(SettingsStoreTest, NumericFormsFallBackWhenTheTextDoesNotConvert)
{
    struct Row {
        // stored is the raw text; the other columns are what each read form returns for it.
        std::string_view stored;
        qint16 int16;
        qint32 int32;
        qint16 measure;
    };
    // Defaults used below: int16 -7, int32 -70000, measure 4710.
    const Row rows[] = {
        {"123", 123, 123, 123},
        {"-5", -5, -5, -5},
        {"32767", 32767, 32767, 32767},
        {"32768", -7, 32768, 4710},
        {"16777088", -7, 16777088, 4710},
        {"8730.4", -7, -70000, 8730},
        {"8730.6", -7, -70000, 8731},
        {"8730.5", -7, -70000, 8730}, // halves to even
        {"8731.5", -7, -70000, 8732},
        {"abc", -7, -70000, 4710},
        {"12abc", -7, -70000, 4710},
        {"", -7, -70000, 4710},
        // Qt's integer parsing would stop at the NUL and read 1130.
        {std::string_view("1130\0\x18)", 7), -7, -70000, 4710},
    };
    // In the rows, 32768 is past qint16, so the int16 and measure forms fall back while int32
    // takes it; measures round a fraction to the nearest whole with ties to even, so 8730.5 gives
    // 8730 and 8731.5 gives 8732, while the integer forms reject any decimal point; trailing
    // letters make the whole text fail rather than yielding the leading digits.
    for (const Row &row : rows) {
        // The explicit length carries the NUL and the bytes after it into the stored text.
        writeSetting(QStringLiteral("Value"), QString::fromLatin1(row.stored.data(), qsizetype(row.stored.size())));
        EXPECT_EQ(readInt16(QStringLiteral("Value"), -7), row.int16) << row.stored;
        EXPECT_EQ(readInt32(QStringLiteral("Value"), -70000), row.int32) << row.stored;
        EXPECT_EQ(readMeasure(QStringLiteral("Value"), 4710), row.measure) << row.stored;
    }
    EXPECT_EQ(readInt16(QStringLiteral("Absent"), 110), 110);
    // An absent key gives the default in both forms.
    EXPECT_EQ(readMeasure(QStringLiteral("Absent"), 8730), 8730);
}

TEST_F(SettingsStoreTest, NumbersAreWrittenAsPlainDecimal)
{
    writeInt16(QStringLiteral("Portno1"), 110);
    writeInt16(QStringLiteral("ZapoBottom"), -300);
    writeInt32(QStringLiteral("Scolor21"), 0xFFFF80);
    writeMeasure(QStringLiteral("frmWidth"), 8730);
    writeMeasure(QStringLiteral("ItemX"), 1234.5);
    EXPECT_EQ(readFromDisk(QStringLiteral("Portno1")), QStringLiteral("110"));
    EXPECT_EQ(readFromDisk(QStringLiteral("ZapoBottom")), QStringLiteral("-300"));
    // 0xFFFF80 is written as its decimal 16777088, not as hex.
    EXPECT_EQ(readFromDisk(QStringLiteral("Scolor21")), QStringLiteral("16777088"));
    EXPECT_EQ(readFromDisk(QStringLiteral("frmWidth")), QStringLiteral("8730"));
    // Whole measures carry no fraction, and 1234.5 keeps its half.
    EXPECT_EQ(readFromDisk(QStringLiteral("ItemX")), QStringLiteral("1234.5"));
}

TEST_F(SettingsStoreTest, NumberedKeysAppendTheNumber)
{
    EXPECT_EQ(numberedKey(QStringLiteral("Aname"), 3), QStringLiteral("Aname3"));
    // The number is appended without a separator, even after a trailing digit: Scolor1 with 1
    // gives Scolor11.
    EXPECT_EQ(numberedKey(QStringLiteral("Scolor1"), 1), QStringLiteral("Scolor11"));
    EXPECT_EQ(numberedKey(QStringLiteral("Wavdir2_"), 12), QStringLiteral("Wavdir2_12"));
    EXPECT_EQ(numberedKey(QStringLiteral("Aname"), 10), QStringLiteral("Aname10"));
    EXPECT_EQ(numberedKey(QStringLiteral("grdWidth"), 0), QStringLiteral("grdWidth0"));
}

} // namespace
