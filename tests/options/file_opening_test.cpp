// Opening the junk log and the user guide without a desktop program for them: our own text
// window, code page 932 or UTF-8 as the file is; a box when nothing can show the file.

#include "option_fixture.h"

#include "platform/codepage.h"
#include "platform/file_opening.h"
#include "platform/text_file_view.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Test files go in a temporary folder that is removed when the fixture is destroyed.
class FileOpeningTest : public OptionWindowTest {
protected:
    // The path is returned even if the file could not be opened; the failed EXPECT is recorded and
    // the test goes on.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Only visible TextFileView windows count, so a view that is closed but not yet deleted is not
    // found.
    static QList<platform::TextFileView *> views()
    {
        QList<platform::TextFileView *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<platform::TextFileView *>(w); v && v->isVisible())
                found << v;
        return found;
    }
    void TearDown() override
    {
        // Views a test leaves open are deleted before the base fixture's teardown.
        for (platform::TextFileView *v : views())
            delete v;
        OptionWindowTest::TearDown();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileOpeningTest, WithoutADesktopProgramTheTextWindowShowsTheFileAsItIsWritten)
{
    // The log has CRLF line ends; the view is expected to show them as plain "\n".
    const QString log = QStringLiteral("2026/12/13 09:00:00 ---\r\nFrom:広告センター <ad@spam.example>\r\nSubject:未承認広告\r\n");
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // The same text in three encodings; the view must read each of them back to the same
    // characters.
    const Case cases[] = {
        {"code page 932", platform::toAnsi(log)},
        {"UTF-8", log.toUtf8()},
        {"UTF-8 with a byte order mark", QByteArray("\xEF\xBB\xBF") + log.toUtf8()},
    };
    int desktopAsked = 0;
    // The desktop opener always refuses, so every open falls back to the text window, and each one
    // asks the desktop first (three asks in all).
    platform::FileOpener opener(dialogs, [&](const QString &) {
        ++desktopAsked;
        return false;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write(QStringLiteral("ゴミメール.txt"), c.bytes);
        EXPECT_EQ(opener.open(path), platform::OpenedWith::TextView);
        const QList<platform::TextFileView *> shown = views();
        ASSERT_EQ(shown.size(), 1);
        QPointer<platform::TextFileView> view = shown.first();
        EXPECT_EQ(view->windowTitle(), QStringLiteral("ゴミメール.txt"));
        EXPECT_EQ(view->textBox()->toPlainText(), QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(view->textBox()->isReadOnly());
        QTest::keyClick(view->textBox(), Qt::Key_Escape);
        // Runs the pending deferred delete, so the QPointer shows the window was destroyed, not
        // just hidden, and the next case again finds exactly one view.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(view.isNull()) << "Esc closes the window, and it goes";
    }
    EXPECT_EQ(desktopAsked, 3);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(FileOpeningTest, ADesktopProgramIsPreferredAndNothingToShowIsSaidInABox)
{
    QStringList handedOver;
    // The desktop opener accepts: the file is handed over and no text window opens.
    platform::FileOpener desktop(dialogs, [&](const QString &path) {
        handedOver << path;
        return true;
    });
    const QString text = write(QStringLiteral("読んでね.txt"), "guide\r\n");
    EXPECT_EQ(desktop.open(text), platform::OpenedWith::Desktop);
    EXPECT_EQ(handedOver, QStringList{text});
    EXPECT_TRUE(views().isEmpty());

    platform::FileOpener none(dialogs, [](const QString &) { return false; });
    struct Case {
        QString path;
        const char *boxStart;
    };
    // A missing file and a file the text window will not show (a PNG header) both end in one box,
    // each with its own opening words.
    const Case cases[] = {
        {dir.filePath(QStringLiteral("無い.txt")), "「無い.txt」を開けなかったぜ"},
        {write(QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12)),
         "「picture.png」を開けるプログラムが見つからなかったぜ"},
    };
    for (const Case &c : cases) {
        // Cleared so each case sees only its own box.
        dialogs.shown.clear();
        EXPECT_EQ(none.open(c.path), platform::OpenedWith::Nothing);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(QString::fromUtf8(c.boxStart))) << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("ポムク"));
        EXPECT_TRUE(views().isEmpty());
    }
}

TEST_F(FileOpeningTest, TheGuideButtonOpensOurWindowBesideTheModalEditor)
{
    // The real desktop services: the offscreen platform has none, like a machine without
    // xdg-utils.
    platform::FileOpener opener(dialogs);
    // The active modal widget is passed as the parent, so the text window belongs to the modal
    // window and can be used beside it; the parent check below proves this.
    services.openFile = [&opener](const QString &path) { opener.open(path, QApplication::activeModalWidget()); };
    auto window = openWindow();
    const QString guide = write(QStringLiteral("読んでね.txt"), QStringLiteral("ポムク LAN の使い方\r\n").toUtf8());
    // The guide button opens this temporary file in place of the installed guide.
    window->filter->userGuide = guide;
    window->setModal(true);
    window->show();
    window->filter->GuideBt->click();
    const QList<platform::TextFileView *> shown = views();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->parentWidget(), window.get()) << "usable beside the modal editor";
    EXPECT_EQ(shown.first()->textBox()->toPlainText(), QStringLiteral("ポムク LAN の使い方\n"));
    shown.first()->grab().save(QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR"))
                               + QStringLiteral("/tests/options/text_file_view.png"));
}
