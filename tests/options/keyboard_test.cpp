// The editor from the keyboard: Tab goes through each frame from its start to its end, and
// every control that takes the focus shows it, the colour patches included.

#include "option_fixture.h"

#include "options/color_patch.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace options;

namespace {

class KeyboardTest : public OptionWindowTest {
protected:
    // The widgets Tab visits from `start`, `count` presses.
    static QList<QWidget *> tabFrom(QWidget *start, int count)
    {
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited{QApplication::focusWidget()};
        for (int i = 1; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        return visited;
    }
    static QStringList names(const QList<QWidget *> &widgets)
    {
        QStringList list;
        for (const QWidget *w : widgets)
            list << (w ? w->objectName() : QStringLiteral("(none)"));
        return list;
    }
};

} // namespace

TEST_F(KeyboardTest, TabOnTheGeneralPageGoesThroughEachFrameToItsEnd)
{
    auto window = openWindow();
    window->showPage(0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    GeneralPage *page = window->general;
    // Every control of the frame enabled.
    for (int k : {1, 2, 11})
        if (!page->option[k]->isChecked())
            page->option[k]->click();
    const QStringList expected = {
        "timerbox1", "timerbox3", "option12", "option6", "option5", "option3", "option7", "option8", "AutoStart",
        "option4", "Command3", "option1", "timerbox2", "option9", "option2", "Wavbox", "Command2", "option11",
        "Wavbox2", "Command6", "Mailerbox_1", "RefBt_1", "Mailerbox_2", "RefBt_2", "cmb_Key_0", "cmb_Key_1",
        "cmb_Key_2", "cmb_Key_3", "cmb_Key_4", "cmb_Key_5"};
    EXPECT_EQ(names(tabFrom(page->timerbox1, int(expected.size()))), expected);
    // What the focus looks like on a check box, a button and a browse button, to be looked at.
    const QString shots = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/tests/options/");
    for (QWidget *w : {static_cast<QWidget *>(page->option[4]), static_cast<QWidget *>(page->Command3),
                       static_cast<QWidget *>(page->RefBt[1]), static_cast<QWidget *>(window->Tab1[0])}) {
        w->setFocus(Qt::TabFocusReason);
        window->grab().save(shots + QStringLiteral("general_focus_%1.png").arg(w->objectName()));
    }

    // With the sound off its box and button are passed over, and Tab still stays in the frame.
    page->option[2]->click();
    const QList<QWidget *> inFrame = tabFrom(page->option[9], 4);
    EXPECT_EQ(names(inFrame), QStringList({"option9", "option2", "option11", "Wavbox2"}));
}

TEST_F(KeyboardTest, TabInTheAccountEditorTakesTheColourFrameBesideItsBoxes)
{
    AccountEditor editor(services);
    editor.Hostname->setText(QStringLiteral("mail.example.org"));
    editor.TlsBox->setCurrentIndex(1);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // The receiving and login boxes of the right-hand column follow the rows they stand beside
    // (the folder is passed over while the protocol is POP3).
    const QStringList expected = {"Accountname", "Hostname", "Portbox", "ProtoBox", "UserName", "MailPassWord",
                                  "AuthmechBox", "TokencmdBox", "Colorbox", "Colorbox2", "TlsBox", "TlsCertButton",
                                  "Option1_0", "Wavbox", "Command3", "Check1", "Check2", "Command1", "Command2"};
    EXPECT_EQ(names(tabFrom(editor.Accountname, int(expected.size()))), expected)
        << "the forget button is passed over while nothing is trusted";
}

TEST_F(KeyboardTest, AColourPatchShowsItsFocusAndSpaceOpensTheColourDialog)
{
    AccountEditor editor(services);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    for (ColorPatch *patch : {editor.Colorbox, editor.Colorbox2}) {
        editor.Accountname->setFocus();
        const QImage plain = patch->grab().toImage();
        patch->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(patch->hasFocus());
        const QImage focused = patch->grab().toImage();
        EXPECT_NE(plain, focused) << patch->objectName().toStdString() << ": the focus is drawn";
        // The ring is seen on the patch's own colour: some pixel inside is neither it nor the border's.
        int marked = 0;
        for (int y = 2; y < focused.height() - 2; ++y)
            for (int x = 2; x < focused.width() - 2; ++x)
                marked += focused.pixelColor(x, y) != patch->color();
        EXPECT_GT(marked, focused.width()) << patch->objectName().toStdString();
        if (patch == editor.Colorbox)
            editor.grab().save(QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR"))
                               + QStringLiteral("/tests/options/account_editor_focus.png"));
        const int before = colors.calls;
        QTest::keyClick(patch, Qt::Key_Space);
        EXPECT_EQ(colors.calls, before + 1);
    }
}
