/*
 * Tests the list files: the built-in default filter text, reading with a fallback for an absent
 * file, writing text as code page bytes that replace the whole file, and failed writes that must
 * leave the previous file whole. Faults that would harm the test process itself, a file size limit
 * or dropped root rights, are set up only in a forked child whose exit code carries the result
 * back.
 */
#include "platform/codepage.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"
#include "temp_user_dirs.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

using namespace settings;

namespace {

class ListFilesTest : public TempUserDirsTest {
protected:
    QByteArray fileBytes(const QString &name)
    {
        QFile f(dataFilePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void putBytes(const QString &name, const QByteArray &bytes)
    {
        QFile f(dataFilePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// Runs `write` in a child process with the fault set up there, so the test process keeps
// its rights and limits. Returns the child's exit code: 0 written, 1 refused, 2 no fault.
template <typename Fault>
int writeInChildWith(Fault fault, const QString &name, const QString &text)
{
    // The child leaves through ::_exit, which skips atexit handlers and static destructors, so the
    // forked copy of the test program runs none of its own cleanup.
    const pid_t pid = ::fork();
    if (pid == 0) {
        fault();
        ::_exit(writeListFile(name, text) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which matches none of the expected codes, so the test
    // fails instead of passing by chance.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DefaultFilterText, SixLinesJoinedByCrLf)
{
    const QString text = defaultFilterText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("#[From、Subjectに日本語を含まないメール:JAPは日本語を示す予約語]"));
    EXPECT_EQ(lines[1], QStringLiteral("[From]<JAP,[Subject]<JAP"));
    EXPECT_EQ(lines[2], QStringLiteral("#[Subjectに'未承認'を含むメール:キーワードは''で括る]"));
    EXPECT_EQ(lines[3], QStringLiteral("[Subject]>'未承認'"));
    EXPECT_EQ(lines[4], QStringLiteral("#[Subjectに日本語を含まない添付ファイルのあるメール]"));
    EXPECT_EQ(lines[5], QStringLiteral("[Subject]<JAP,[Attach]>"));
    // Five CR and five LF and no trailing line end: every line end is a CR LF pair and the last
    // line has none.
    EXPECT_EQ(text.count(u'\n'), 5);
    EXPECT_EQ(text.count(u'\r'), 5);
    EXPECT_FALSE(text.endsWith(u'\n'));
}

TEST_F(ListFilesTest, AbsentEmptyAndPresentFiles)
{
    // An absent file yields the given default as is, while an existing empty file yields empty
    // text, not the default.
    EXPECT_EQ(readListFile(kFilterFileName, defaultFilterText()), defaultFilterText());
    EXPECT_EQ(readListFile(kExemptFileName, QString()), QString());

    putBytes(kFilterFileName, QByteArray());
    EXPECT_EQ(readListFile(kFilterFileName, defaultFilterText()), QString()) << "empty file: no rules";

    putBytes(kExemptFileName, QByteArray("a@example.jp\r\n\x82\xa0@b.jp"));
    EXPECT_EQ(readListFile(kExemptFileName, QString()), QStringLiteral("a@example.jp\r\nあ@b.jp"));
}

TEST_F(ListFilesTest, WritesExactlyTheCodePageBytes)
{
    const QString text = QStringLiteral("[Subject]>'未承認'\r\n#ｺﾒﾝﾄ\r\n");
    ASSERT_TRUE(writeListFile(kFilterFileName, text));
    EXPECT_EQ(fileBytes(kFilterFileName),
              QByteArray("[Subject]>'\x96\xa2\x8f\xb3\x94\x46'\r\n#\xba\xd2\xdd\xc4\r\n"));
    EXPECT_EQ(readListFile(kFilterFileName, QString()), text);

    // A shorter text after a longer one must leave exactly its own bytes, so the file is replaced,
    // not overwritten in place.
    ASSERT_TRUE(writeListFile(kFilterFileName, QStringLiteral("x")));
    EXPECT_EQ(fileBytes(kFilterFileName), QByteArray("x")) << "nothing of the longer text remains";

    ASSERT_TRUE(writeListFile(kExemptFileName, QString()));
    EXPECT_EQ(QFileInfo(dataFilePath(kExemptFileName)).size(), 0);
    EXPECT_EQ(QDir(dataFolderPath()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST_F(ListFilesTest, FailedWriteLeavesTheOldFileWhole)
{
    const QString old = defaultFilterText();
    ASSERT_TRUE(writeListFile(kFilterFileName, old));
    const QByteArray oldBytes = fileBytes(kFilterFileName);
    const QString longer = old + QStringLiteral("\r\n") + QString(5000, u'x');

    // The disk fills up half way through (a file size limit applies to root too).
    const int sizeLimited = writeInChildWith(
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // SIGXFSZ is ignored so going past the 64-byte limit makes the write fail with an
            // error instead of killing the child; exit 2, when the limit cannot be set, fails the
            // expectation below.
            const rlimit limit{64, 64};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(2);
        },
        kFilterFileName, longer);
    EXPECT_EQ(sizeLimited, 1);
    EXPECT_EQ(fileBytes(kFilterFileName), oldBytes);

    // The data folder is not writable (the child drops root's rights first).
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    // The parents stay searchable for the unprivileged child and the file itself stays writable,
    // so only creating a new entry in the 0555 folder is denied.
    ASSERT_EQ(::chmod(QFile::encodeName(root() + "/data").constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolderPath()).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFilePath(kFilterFileName)).constData(), 0666), 0);
    const int readOnlyFolder = writeInChildWith(
        [] {
            // Root ignores permission bits, so the child becomes uid and gid 65534; the group goes
            // first because once the user is dropped the process may no longer change it.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(2);
        },
        kFilterFileName, longer);
    EXPECT_EQ(readOnlyFolder, 1);
    EXPECT_EQ(fileBytes(kFilterFileName), oldBytes);
    ::chmod(QFile::encodeName(dataFolderPath()).constData(), 0755);

    EXPECT_EQ(QDir(dataFolderPath()).entryList(QDir::Files), QStringList{kFilterFileName});
}

} // namespace
