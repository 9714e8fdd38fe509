// The list from the keyboard: Space marks and unmarks the current row, Enter opens it in the
// viewer, Esc closes the viewer and hides the list; Tab reaches every button.

#include "mailform_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// SetUp shows the list with three messages of one account. Only message 2 has a body, so it is the
// only row that Enter can open. The list must be the active window before any key click is sent to
// the grid.
class KeyboardTest : public MailformTest {
protected:
    void SetUp() override
    {
        MailformTest::SetUp();
        addAccount(1, QStringLiteral("自宅"));
        makeForm();
        engine.table.create(1);
        listMessages(1, 3);
        engine.table.entry(2, 1).bodyText = QStringLiteral("本文です\r\n");
        form->FillMailList();
        form->mnu_pop();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    mailform::MailGrid *grid() const { return form->lvwMailBox(); }
};

} // namespace

TEST_F(KeyboardTest, SpaceMarksAndUnmarksTheCurrentRowAndEnterOpensIt)
{
    EXPECT_EQ(QApplication::focusWidget(), grid()) << "the list has the focus when it shows";
    // Design rows count from 1, so row 1 is the first entry that column(1) returns.
    grid()->setCurrentDesignRow(1);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(column(1), QStringList({"○", "", ""}));
    EXPECT_TRUE(form->RetrBt()->isEnabled());
    // Marking a row with Space also sets junkMark on that message's table entry and enables
    // RetrBt.
    EXPECT_TRUE(engine.table.entry(1, 1).junkMark);
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(column(1), QStringList({"○", "○", ""}));
    QTest::keyClick(grid(), Qt::Key_Up);
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(column(1), QStringList({"", "○", ""}));
    EXPECT_EQ(grid()->currentDesignRow(), 1) << "Space does not move the current row";

    // Enter on a message not yet retrieved: nothing to show.
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_TRUE(form->viewform() == nullptr || !form->viewform()->isVisible());

    QTest::keyClick(grid(), Qt::Key_Down);
    // Key_Enter from the keypad opens the message just as Return does.
    QTest::keyClick(grid(), Qt::Key_Enter);
    ASSERT_NE(form->viewform(), nullptr);
    EXPECT_TRUE(form->viewform()->isVisible());
    // The body's "\r\n" shows up in the viewer as "\n".
    EXPECT_TRUE(form->viewform()->text().endsWith(QStringLiteral("本文です\n")));
    EXPECT_TRUE(form->isVisible()) << "Enter opens the message, it does not close the list";

    // Esc in the viewer closes it; Esc in the list hides the list as OK does.
    QTest::keyClick(form->viewform()->Text1(), Qt::Key_Escape);
    EXPECT_FALSE(form->viewform()->isVisible());
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // Closing the list with Esc enables the engine's Timer1, which is the same result that OK
    // gives.
    EXPECT_TRUE(engine.timer1.isEnabled()) << "the way OK goes";
}

TEST_F(KeyboardTest, TabReachesTheButtonsAndBackToTheList)
{
    // A mailer path with Option8value, reloaded through loadoption, makes MailBt(1) part of the
    // Tab chain.
    settings::writeSetting(QStringLiteral("Mailerdir1"), QStringLiteral("/usr/bin/true"));
    settings::writeSetting(QStringLiteral("Option8value"), QStringLiteral("1"));
    form->loadoption();
    grid()->setCurrentDesignRow(2);
    // The mark enables RetrBt, so it can take the focus in the chain.
    QTest::keyClick(grid(), Qt::Key_Space);
    grid()->setFocus();
    QList<QWidget *> visited;
    // Eight Tabs go through the seven stops and wrap around to OkBt once.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    const QList<QWidget *> expected = {form->OkBt(),  form->MailBt(1), form->RetrBt(), form->DelBt(),
                                       form->AlcBt(), form->LogBt(),   grid(),         form->OkBt()};
    EXPECT_EQ(visited, expected);
    // What the focus looks like on a button and on the list, to be looked at.
    const QString shots = QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/tests/mailform/");
    form->RetrBt()->setFocus(Qt::TabFocusReason);
    form->grab().save(shots + QStringLiteral("list_focus_button.png"));
    grid()->setFocus(Qt::TabFocusReason);
    form->grab().save(shots + QStringLiteral("list_focus_grid.png"));
    // A click on a button leaves the focus on the list.
    grid()->setFocus();
    // A mouse click runs retrieveMarked once and leaves the focus on the grid.
    QTest::mouseClick(form->RetrBt(), Qt::LeftButton);
    EXPECT_EQ(engine.calls.count(QStringLiteral("retrieveMarked")), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

TEST_F(KeyboardTest, LongAddressesEndInAnEllipsisInTheListAndBreakInTheViewer)
{
    EXPECT_EQ(grid()->textElideMode(), Qt::ElideRight);
    // The address is 120 characters plus the domain, far wider than any column or viewer line.
    const QString address = QStringLiteral("<") + QString(120, u'x') + QStringLiteral("@example.jp>");
    engine.table.entry(2, 1).fromText = address;
    form->FillMailList();
    grid()->setCurrentDesignRow(2);
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_NE(form->viewform(), nullptr);
    QPlainTextEdit *text = form->viewform()->Text1();
    // Events are processed so the viewer lays out its text before the line counts are read.
    QApplication::processEvents();
    // Block 1, the second block of the viewer's text, holds the sender line.
    const QTextBlock from = text->document()->findBlockByNumber(1);
    ASSERT_TRUE(from.text().endsWith(address));
    EXPECT_GT(from.layout()->lineCount(), 1) << "the address breaks onto the next line instead of running off";
    for (int i = 0; i < from.layout()->lineCount(); ++i)
        EXPECT_LE(from.layout()->lineAt(i).naturalTextWidth(), text->viewport()->width());
}
