// What the editor adds for the desktop: start at login, the user guide, the defaults of a new
// store, and a layout whose controls stay inside their frames. Screenshots of every page and
// of the account editor go to build/screenshots/.

#include "option_fixture.h"

#include "options/autostart.h"
#include "options/user_guide.h"
#include "settings/account.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

using namespace options;

namespace {

// Returns a marker text instead of failing when the file cannot be opened, so a missing file shows
// up in the assertion output.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Saves one account in slot 1 and selects it as the current one. The five-digit port 10995 is what
// the layout test later expects to see whole in the account editor.
void storeAccount()
{
    settings::Account a = settings::clearadata();
    a.Aname = QStringLiteral("自宅");
    a.Hname = QStringLiteral("pop.example.jp");
    a.Portno = 10995;
    settings::saveadata(1, a);
    settings::writeSetting(QStringLiteral("accountno"), QStringLiteral("1"));
}

TEST_F(OptionWindowTest, StartAtLoginWritesAndRemovesTheAutostartEntry)
{
    // The expected path is built from XDG_CONFIG_HOME in the standard autostart location, so
    // autostartFilePath must follow that variable.
    const QString entry = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/autostart/pomku.desktop");
    ASSERT_EQ(autostartFilePath(), entry);

    // Cancel writes nothing.
    {
        auto w = openWindow();
        EXPECT_FALSE(w->general->AutoStart->isChecked());
        // Ticking the box and then cancelling must leave the disk unchanged.
        w->general->AutoStart->click();
        w->CancelBt->click();
    }
    EXPECT_FALSE(QFile::exists(entry));

    // OK with the box ticked writes an entry that starts the checker beside the editor.
    {
        auto w = openWindow();
        w->general->AutoStart->click();
        w->OkBt->click();
    }
    const QByteArray text = readAll(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nName[ja]=" + QStringLiteral("ポムク LAN").toUtf8() + "\n"));
    // Exec must name the checker program found beside the editor binary, not the editor itself.
    EXPECT_TRUE(text.contains("\nExec=" + checkerPathBesideEditor().toUtf8() + "\n")) << text.constData();
    EXPECT_TRUE(autostartEnabled());

    // The next start shows it ticked; unticking and OK removes it.
    {
        auto w = openWindow();
        EXPECT_TRUE(w->general->AutoStart->isChecked());
        w->general->AutoStart->click();
        w->OkBt->click();
    }
    EXPECT_FALSE(QFile::exists(entry));
}

TEST_F(OptionWindowTest, AutostartEntryQuotesAPathWithSpacesAndHonoursHidden)
{
    // A path with a space is wrapped in double quotes.
    ASSERT_TRUE(setAutostart(true, QStringLiteral("/opt/my apps/pomku")));
    EXPECT_TRUE(readAll(autostartFilePath()).contains("\nExec=\"/opt/my apps/pomku\"\n"));
    ASSERT_TRUE(setAutostart(true, QStringLiteral("/opt/a$b/pomku")));
    // The C++ literal gives two backslash characters before $ in the file text, the escaping the
    // desktop entry format needs inside a quoted Exec value.
    EXPECT_TRUE(readAll(autostartFilePath()).contains("\nExec=\"/opt/a\\\\$b/pomku\"\n"))
        << readAll(autostartFilePath()).constData();

    // An entry the user switched off by hand is off, and OK with the box unticked leaves it.
    QFile f(autostartFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Hidden=true marks the entry as switched off, so autostartEnabled reports false even though
    // the file exists.
    f.write("[Desktop Entry]\nType=Application\nExec=pomku\nHidden=true\n");
    f.close();
    EXPECT_FALSE(autostartEnabled());
    auto w = openWindow();
    EXPECT_FALSE(w->general->AutoStart->isChecked());
    // OK with the box still unticked must neither rewrite nor delete the hand-edited entry.
    w->OkBt->click();
    EXPECT_TRUE(readAll(autostartFilePath()).contains("Hidden=true"));
}

TEST_F(OptionWindowTest, GuideButtonOpensTheUserGuideWhenItIsThere)
{
    // The build folder holds the guide where the installed programs find it.
    const QString built = userGuidePathFrom(qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/app"));
    EXPECT_TRUE(built.endsWith(QStringLiteral("/share/doc/pomku/読んでね.txt"))) << built.toStdString();
    EXPECT_TRUE(QFile::exists(built)) << built.toStdString();
    // The guide must hold a filter example with the quoted subject, compared as UTF-8 bytes.
    EXPECT_TRUE(readAll(built).contains("[Subject]>'" + QStringLiteral("未承認").toUtf8() + "'"));

    auto w = openWindow();
    EXPECT_EQ(w->filter->userGuide, userGuidePath());
    // A guide path that does not exist must leave the fixture's opened list empty when the button
    // is clicked.
    w->filter->userGuide = root() + QStringLiteral("/missing.txt");
    w->filter->GuideBt->click();
    EXPECT_TRUE(opened.isEmpty()) << "a missing guide opens nothing";
    w->filter->userGuide = built;
    w->filter->GuideBt->click();
    EXPECT_EQ(opened, QStringList{built});
}

TEST_F(OptionWindowTest, AStoreSavedBeforeKeepsItsTimerAndStartCheck)
{
    // A stored timer of 0 must survive opening the editor rather than being replaced by a default,
    // and start option 5 must stay unticked.
    settings::writeSetting(QStringLiteral("Checktimerval"), QStringLiteral("0"));
    storeAccount();
    auto w = openWindow();
    EXPECT_EQ(w->currentPage(), 0) << "with an account the editor opens on the general page";
    EXPECT_EQ(w->general->timerbox1->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->general->option[5]->isChecked());
}

// Where the children of a frame may lie: inside its border and below its caption.
QRect innerArea(QWidget *frame)
{
    // The style computes the contents rectangle from an option filled like the box's own paint
    // option, so the area excludes the border and starts below the title.
    if (auto *box = qobject_cast<QGroupBox *>(frame)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    }
    // Other frames use contentsRect, which subtracts the frame width. Any other widget allows its
    // whole rect.
    if (auto *plain = qobject_cast<QFrame *>(frame))
        return plain->contentsRect();
    return frame->rect();
}

void expectInside(QWidget *frame)
{
    const QRect area = innerArea(frame);
    for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Hidden children and children without an object name are skipped, so only named controls
        // are checked.
        if (child->isHidden() || child->objectName().isEmpty())
            continue;
        const QRect r = child->geometry();
        EXPECT_TRUE(area.contains(r)) << child->objectName().toStdString() << " " << r.x() << "," << r.y() << " "
                                      << r.width() << "x" << r.height() << " outside " << area.x() << "," << area.y()
                                      << " " << area.width() << "x" << area.height() << " of "
                                      << frame->objectName().toStdString();
        // A label shows all of its text.
        if (auto *label = qobject_cast<QLabel *>(child)) {
            // A label narrower than its size hint would clip its text.
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
        }
        // Nested group boxes are checked against their own inner area, recursively.
        if (qobject_cast<QGroupBox *>(child))
            expectInside(child);
    }
}

void saveScreenshot(QWidget *window, const QString &name)
{
    // Screenshots go under the build directory. mkpath creates the folder on first use and also
    // succeeds when it already exists.
    const QString dir = qEnvironmentVariable("POMKU_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(window->grab().save(dir + u'/' + name + QStringLiteral(".png")));
}

TEST_F(OptionWindowTest, EveryPageKeepsItsControlsInsideTheirFrames)
{
    storeAccount();
    auto w = openWindow();
    w->show();
    // Clicking each of the three tab buttons shows page frm_Opt_k. The page must lie inside the
    // window, and its controls inside their frames.
    for (int k = 0; k < 3; ++k) {
        w->Tab1[k]->click();
        QWidget *page = w->findChild<QWidget *>(QStringLiteral("frm_Opt_%1").arg(k));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(w->rect().contains(page->geometry()));
        expectInside(page);
        saveScreenshot(w.get(), QStringLiteral("options_page_%1").arg(k));
    }

    // intoform(1) fills the editor from the account that storeAccount saved in slot 1.
    AccountEditor editor(services, w.get());
    editor.intoform(1);
    editor.show();
    expectInside(&editor);
    // A five-digit port shows whole.
    const QLineEdit *port = editor.Portbox;
    EXPECT_EQ(port->text(), QStringLiteral("10995"));
    // The room for text is the contents width minus both text margins. Keeping 4 pixels in
    // reserve, it must still exceed the width of 65535, the largest port number.
    const int textRoom = port->contentsRect().width() - port->textMargins().left() - port->textMargins().right();
    EXPECT_GT(textRoom - 4, port->fontMetrics().horizontalAdvance(QStringLiteral("65535")));
    saveScreenshot(&editor, QStringLiteral("options_account_editor"));
}

} // namespace
