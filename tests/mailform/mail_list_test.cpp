/*
 * Drives the list window through the fixture: accounts are written to the store, messages are put
 * into the engine's table, then SetListHeader and FillMailList build the grid, which is read back
 * by design row, where row 0 is the header. Columns 5 and 6 carry the account and message numbers,
 * column 1 the mark, columns 3 and 4 sender and subject, and column 2 the clip. Clicks go through
 * clickRow, or through real mouse and key events where hit-testing matters. The tests cover row
 * order, the new mark, colours, marking and buttons, option defaults, column widths in twips,
 * resizing, and rows that outlive changes to the table or the store.
 */
#include "mailform_fixture.h"

#include "platform/twips.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

using Rows = QList<QPair<int, int>>;

// Under "0" each account's messages run upward; under "1" they run downward, while accounts keep
// their order in both.
TEST_F(MailformTest, RowOrderFollowsOption9)
{
    struct Case {
        const char *option9;
        Rows expected;
    };
    const Case cases[] = {
        {"0", {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}},
        {"1", {{1, 2}, {1, 1}, {2, 3}, {2, 2}, {2, 1}}},
    };
    for (const Case &c : cases) {
        // Written before makeForm so that loadoption reads it; each case builds a new form over a
        // table made anew.
        settings::writeSetting(QStringLiteral("Option9value"), QString::fromLatin1(c.option9));
        addAccount(1, QStringLiteral("Home"));
        addAccount(2, QStringLiteral("Work"));
        makeForm();
        engine.table.create(2);
        listMessages(1, 2);
        listMessages(2, 3);
        form->FillMailList();
        EXPECT_EQ(rowOrder(), c.expected) << "Option9value " << c.option9;
        // Sender and subject land in columns 3 and 4 of their own row.
        const int row = int(c.expected.indexOf(qMakePair(2, 3))) + 1;
        // The row is the pair's list position plus one for the header; under "1", (2, 3) is at
        // index 2, so it is design row 3.
        EXPECT_EQ(form->lvwMailBox()->cellText(row, 3), QStringLiteral("from 2.3"));
        EXPECT_EQ(form->lvwMailBox()->cellText(row, 4), QStringLiteral("subject 2.3"));
    }
}

TEST_F(MailformTest, NewMarkShowsWhatArrivedSinceTheLastFill)
{
    addAccount(1, QStringLiteral("Home"));
    addAccount(2, QStringLiteral("Work"));
    makeForm();
    engine.table.create(2);
    listMessages(1, 2);
    listMessages(2, 1);
    form->FillMailList();
    EXPECT_EQ(column(0), QStringList({"N", "N", "N"})) << "a first fill shows everything as new";

    form->FillMailList();
    EXPECT_EQ(column(0), QStringList({"", "", ""})) << "nothing arrived since";

    // Account 1 goes from 2 to 4 messages, so its rows 3 and 4 are new while account 2's single
    // row is not.
    listMessages(1, 4); // two more on account 1
    form->FillMailList();
    EXPECT_EQ(column(0), QStringList({"", "", "N", "N", ""}));

    // A count that fell, from 4 to 3, cannot be told apart from fresh mail, so all three rows of
    // account 1 are marked.
    listMessages(1, 3); // the server's count fell: all of account 1 counts as new
    form->FillMailList();
    EXPECT_EQ(column(0), QStringList({"N", "N", "N", ""}));

    listMessages(2, 3); // the re-check after a deletion marks nothing
    // With the engine reporting a re-check after deletion, the fill marks no row even though
    // account 2 grew from 1 to 3.
    engine.recheck = true;
    form->FillMailList();
    EXPECT_EQ(column(0), QStringList({"", "", "", "", "", ""}));
}

TEST_F(MailformTest, RowsTakeTheirAccountColoursBoldAndAttachmentPicture)
{
    // Colours are stored with red in the low byte: 0x0000FF reads back as QColor(255, 0, 0), and
    // the default 16777088 (0xFFFF80) reads back as light cyan (0x80, 0xFF, 0xFF).
    addAccount(1, QStringLiteral("Home"), 0x0000FF, 0x00FF00); // red text on green
    addAccount(2, QStringLiteral("Work"));
    makeForm();
    engine.table.create(2);
    listMessages(1, 2);
    listMessages(2, 1);
    // entry takes (message, account); a junk mark of -1 shows as ○ in column 1.
    engine.table.entry(1, 1).junkMark = -1;
    engine.table.entry(2, 1).bodyText = QStringLiteral("retrieved");
    // Message 2 of account 1 is design row 2; its retrieved body makes columns 3 and 4 bold and
    // its attachment flag puts a picture in column 2.
    engine.table.entry(2, 1).hasAttach = -1;
    form->FillMailList();
    const mailform::MailGrid *grid = form->lvwMailBox();
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("○"));
    EXPECT_EQ(grid->cellText(2, 1), QString());
    for (int col = 0; col <= 5; ++col) {
        EXPECT_EQ(grid->cellTextColour(1, col), QColor(255, 0, 0)) << col;
        EXPECT_EQ(grid->cellBackColour(1, col), QColor(0, 255, 0)) << col;
    }
    EXPECT_EQ(grid->cellBackColour(3, 0), QColor(0x80, 0xFF, 0xFF)) << "default light cyan";
    EXPECT_FALSE(grid->isBold(1, 3));
    EXPECT_TRUE(grid->isBold(2, 3));
    EXPECT_TRUE(grid->isBold(2, 4));
    EXPECT_FALSE(grid->isBold(2, 5));
    EXPECT_FALSE(grid->hasCellPicture(1, 2));
    EXPECT_TRUE(grid->hasCellPicture(2, 2));

    // ClearMarks empties column 1 and zeroes the stored marks, but leaves the bold text and
    // pictures.
    form->ClearMarks();
    EXPECT_EQ(column(1), QStringList({"", "", ""}));
    EXPECT_EQ(engine.table.entry(1, 1).junkMark, 0);
    EXPECT_TRUE(grid->isBold(2, 4));
    EXPECT_TRUE(grid->hasCellPicture(2, 2));
}

TEST_F(MailformTest, ClickTogglesTheMarkAndTheButtonsAndShowsTheAccount)
{
    addAccount(1, QStringLiteral("Home"));
    addAccount(2, QStringLiteral("仕事用"));
    makeForm();
    engine.table.create(2);
    listMessages(1, 1);
    listMessages(2, 2);
    form->FillMailList();

    // Rows are (1,1), (2,1), (2,2); row 3 is message 2 of account 2, and the tooltip names the
    // account of the clicked row.
    clickRow(3);
    EXPECT_EQ(form->lvwMailBox()->cellText(3, 1), QStringLiteral("○"));
    EXPECT_EQ(engine.table.entry(2, 2).junkMark, -1);
    EXPECT_TRUE(form->RetrBt()->isEnabled());
    EXPECT_TRUE(form->DelBt()->isEnabled());
    EXPECT_EQ(form->lvwMailBox()->toolTip(), QStringLiteral("ｱｶｳﾝﾄ：仕事用"));

    clickRow(1);
    // Clicking a marked row unmarks it; the buttons stay enabled while any row is marked and go
    // off once none is.
    clickRow(3);
    EXPECT_EQ(engine.table.entry(2, 2).junkMark, 0);
    EXPECT_TRUE(form->RetrBt()->isEnabled()) << "row 1 is still marked";
    clickRow(1);
    EXPECT_EQ(column(1), QStringList({"", "", ""}));
    EXPECT_FALSE(form->RetrBt()->isEnabled());
    EXPECT_FALSE(form->DelBt()->isEnabled());
    EXPECT_EQ(form->lvwMailBox()->toolTip(), QStringLiteral("ｱｶｳﾝﾄ：Home"));
}

TEST_F(MailformTest, ClickOnAnEmptyListOnlyDisablesTheButtons)
{
    makeForm();
    engine.table.create(1);
    form->setRetrBtEnabled(true);
    form->setDelBtEnabled(true);
    form->FillMailList();
    // With no message rows the grid holds only its header, and a click just switches the two
    // buttons off.
    form->lvwMailBoxClick();
    EXPECT_EQ(form->lvwMailBox()->rowCountWithHeader(), 1);
    EXPECT_FALSE(form->RetrBt()->isEnabled());
    EXPECT_FALSE(form->DelBt()->isEnabled());
}

TEST_F(MailformTest, FaIndexIsRowMajorOverSevenColumns)
{
    makeForm();
    // The index is row * 7 + column: (3, 1) gives 22 and (2, 6) gives 20.
    EXPECT_EQ(form->faIndex(0, 0), 0);
    EXPECT_EQ(form->faIndex(0, 1), 1);
    EXPECT_EQ(form->faIndex(3, 1), 22);
    EXPECT_EQ(form->faIndex(2, 6), 20);
}

TEST_F(MailformTest, LoadoptionOnAnEmptyStoreAppliesEveryDefault)
{
    // The table is made before the form; a load with no accounts leaves its account count and mail
    // counts as they were.
    engine.table.create(3);
    listMessages(2, 2);
    makeForm();
    EXPECT_EQ(engine.table.accountCount(), 3) << "no account: the tables stay as they are";
    EXPECT_EQ(engine.table.check(2).mailCount, 2);
    const settings::CheckerOptions &o = form->options();
    EXPECT_EQ(o.accountCount, 0);
    EXPECT_EQ(o.filterLines.size(), 6);
    EXPECT_EQ(o.filterLines[1], QStringLiteral("[From]<JAP,[Subject]<JAP"));
    EXPECT_TRUE(o.exemptLines.isEmpty());
    EXPECT_EQ(engine.appliedTimes, 1);
    EXPECT_EQ(engine.applied.checkTimerVal, 0);
    EXPECT_FALSE(form->LogBt()->isVisibleTo(form.get()));
    EXPECT_FALSE(form->MailBt(1)->isEnabled());
    EXPECT_FALSE(form->MailBt(2)->isEnabled());
    EXPECT_FALSE(mascot.mailerMenu[1]);
    EXPECT_FALSE(mascot.mailerMenu[2]);
    // The default column widths, in twips.
    const int widths[] = {260, 260, 130, 2740, 4770, 300};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(form->lvwMailBox()->columnWidthTwips(col), widths[col]) << col;
    // With nothing stored, saving writes the default window size of 8730 by 4710 twips.
    form->saveListLayout();
    EXPECT_EQ(settings::readMeasure(QStringLiteral("frmWidth"), 0), 8730);
    EXPECT_EQ(settings::readMeasure(QStringLiteral("frmHeight"), 0), 4710);
}

TEST_F(MailformTest, LoadoptionEnablesMailProgramsAndTheLogButton)
{
    // A stored program path for mailer 2 enables only button 2 and the mascot's menu entry 2,
    // while Option8value 1 shows the log button.
    settings::writeSetting(QStringLiteral("Mailerdir2"), QStringLiteral("/usr/bin/true"));
    settings::writeSetting(QStringLiteral("Option8value"), QStringLiteral("1"));
    makeForm();
    EXPECT_FALSE(form->MailBt(1)->isEnabled());
    EXPECT_TRUE(form->MailBt(2)->isEnabled());
    EXPECT_TRUE(mascot.mailerMenu[2]);
    EXPECT_TRUE(form->LogBt()->isVisibleTo(form.get()));
    // The log view shows the socket log with each CRLF turned into a plain line feed.
    engine.log = QStringLiteral("USER alice\r\n\r\nPASS ******************************\r\n");
    form->LogBtClick();
    ASSERT_NE(form->viewform(), nullptr);
    EXPECT_EQ(form->viewform()->Text1()->toPlainText(), QStringLiteral("USER alice\n\nPASS ******************************\n"));
}

TEST_F(MailformTest, HeaderNarrowsColumn4ForAScrollBarAndTheSaveWidensItBack)
{
    makeForm();
    form->SetListHeader();
    EXPECT_EQ(form->lvwMailBox()->cellText(0, 3), QStringLiteral("差出人"));
    EXPECT_EQ(form->lvwMailBox()->cellText(0, 4), QStringLiteral("件名"));
    EXPECT_EQ(form->lvwMailBox()->columnWidthTwips(4), 4770);
    // Column 6 is stored as width 0 and is hidden.
    EXPECT_EQ(form->lvwMailBox()->columnWidthTwips(6), 0);
    EXPECT_TRUE(form->lvwMailBox()->isColumnHidden(6));

    // `fits` is how many message rows the grid can show; listing fits + 1 forces overflow.
    const int fits = settings::visibleMessageRows(form->lvwMailBox()->height(), form->lvwMailBox()->rowHeightPx());
    ASSERT_GT(fits, 2);
    engine.table.create(1);
    listMessages(1, fits + 1);
    engine.newMail = fits + 1;
    form->SetListHeader();
    form->FillMailList();
    // With more rows than fit, column 4 is shown 180 twips narrower (4770 to 4590), yet OK stores
    // the full 4770.
    EXPECT_EQ(form->lvwMailBox()->columnWidthTwips(4), 4590);
    form->OkBtClick();
    EXPECT_EQ(settings::readInt16(QStringLiteral("grdWidth4"), 0), 4770);
    EXPECT_EQ(settings::readInt16(QStringLiteral("grdWidth3"), 0), 2740);

    // Fewer rows than fit: stored as displayed.
    listMessages(1, 1);
    engine.newMail = 1;
    form->SetListHeader();
    form->FillMailList();
    // With every row fitting, a width is stored as shown, and the next header keeps it.
    form->lvwMailBox()->setColumnWidthTwips(3, 3000);
    form->OkBtClick();
    EXPECT_EQ(settings::readInt16(QStringLiteral("grdWidth4"), 0), 4770);
    EXPECT_EQ(settings::readInt16(QStringLiteral("grdWidth3"), 0), 3000);
    form->SetListHeader();
    EXPECT_EQ(form->lvwMailBox()->columnWidthTwips(3), 3000) << "a stored width is kept at the next header";
}

TEST_F(MailformTest, ResizeFollowsTheWindowButNotBelowTheMinimum)
{
    makeForm();
    const int tpp = platform::twipsPerPixelX();
    form->show();
    form->resize(9000 / tpp, 6000 / tpp);
    const QRect grid = form->lvwMailBox()->geometry();
    // The grid's width equals the window's width in pixels.
    EXPECT_EQ(grid.width(), 9000 / tpp + 8 - 8);
    // OK sits 3 pixels below the grid's last pixel row and is 18 pixels narrower than the grid.
    EXPECT_EQ(form->OkBt()->y(), grid.bottom() + 1 + 3);
    EXPECT_EQ(form->OkBt()->width(), grid.width() - 18);
    EXPECT_EQ(form->LogBt()->x(), 9000 / tpp + 8 - 30);
    // A window under the minimum width or height keeps the previous layout of its children.
    form->resize(600 / tpp, 6000 / tpp);
    EXPECT_EQ(form->lvwMailBox()->geometry(), grid) << "too narrow: the last layout stays";
    form->resize(9000 / tpp, 1000 / tpp);
    EXPECT_EQ(form->lvwMailBox()->geometry(), grid) << "too low: the last layout stays";
}

TEST_F(MailformTest, ListShowsAndHidesWithOption12PausingTimedChecks)
{
    settings::writeSetting(QStringLiteral("Option12value"), QStringLiteral("1"));
    makeForm();
    mascot.flag = 1;
    // Showing the list clears the mascot's new-mail flag.
    form->mnu_pop();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mascot.flag, 0);
    // With Option12value 1, OK hides the list, stops the check timer and starts it again, and
    // leaves the settle timer running.
    form->OkBtClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(engine.timer1.isEnabled());
    EXPECT_EQ(engine.calls, QStringList({"stopCheckTimer", "startCheckTimer"}));
}

TEST_F(MailformTest, MouseClicksOnRowsToggleAndClicksBelowThemDoNot)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    engine.table.create(1);
    listMessages(1, 2);
    form->FillMailList();
    form->show();
    mailform::MailGrid *grid = form->lvwMailBox();
    const QPoint onRow2 = grid->visualRect(grid->model()->index(1, 3)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, onRow2);
    EXPECT_EQ(column(1), QStringList({"", "○"}));
    // A point near the bottom of the viewport lies below the two rows, so it hits no row.
    const QPoint below(onRow2.x(), grid->viewport()->height() - 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(column(1), QStringList({"", "○"})) << "empty space toggles nothing";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, onRow2);
    EXPECT_EQ(column(1), QStringList({"", ""}));
    EXPECT_FALSE(form->DelBt()->isEnabled());
}

TEST_F(MailformTest, ClipColumnShowsTheClipWholeWithoutChangingStoredWidths)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    form->SetListHeader();
    mailform::MailGrid *grid = form->lvwMailBox();
    // The clip's size in device-independent pixels, compared with the grid's pixel widths.
    const QSize clip = form->bound().deviceIndependentSize().toSize();
    ASSERT_GT(clip.width(), 0);
    EXPECT_GE(grid->rowHeightPx(), clip.height() + 2) << "a row holds the clip unscaled";
    const int storedPx = platform::twipsToPixelsX(130);
    ASSERT_LT(storedPx, clip.width() + 4) << "the stored default is narrower than the clip";
    // The clip column is widened to the clip plus 4 pixels, and the extra over its stored width is
    // taken from the subject column, while both stored widths in twips are unchanged.
    EXPECT_EQ(grid->columnWidth(2), clip.width() + 4);
    const int borrowed = grid->columnWidth(2) - storedPx;
    EXPECT_EQ(grid->columnWidth(4), platform::twipsToPixelsX(4770) - borrowed) << "the subject gives the room";
    EXPECT_EQ(grid->columnWidthTwips(2), 130);
    EXPECT_EQ(grid->columnWidthTwips(4), 4770);
    form->saveListLayout();
    EXPECT_EQ(settings::readInt16(QStringLiteral("grdWidth2"), 0), 130);
    EXPECT_EQ(settings::readInt16(QStringLiteral("grdWidth4"), 0), 4770);

    // Dragged narrower the column stays as wide as the clip; from then on what is shown is
    // stored, and the subject keeps the width it shows.
    const int subjectShown = grid->columnWidth(4);
    // A drag to 3 pixels is held at the clip's width, and from then on the shown widths are what
    // gets stored.
    grid->horizontalHeader()->resizeSection(2, 3);
    EXPECT_EQ(grid->columnWidth(2), clip.width() + 4);
    EXPECT_EQ(grid->columnWidth(4), subjectShown);
    EXPECT_EQ(grid->columnWidthTwips(2), platform::pixelsToTwipsX(clip.width() + 4));
    EXPECT_EQ(grid->columnWidthTwips(4), platform::pixelsToTwipsX(subjectShown));
    // Dragging the subject while the clip borrows from it stores what the user sees plus the loan.
    grid->setColumnWidthTwips(2, 130);
    grid->setColumnWidthTwips(4, 4770);
    // A subject dragged to 200 pixels while the loan is in force stores 200 plus the borrowed
    // pixels.
    grid->horizontalHeader()->resizeSection(4, 200);
    EXPECT_EQ(grid->columnWidthTwips(4), platform::pixelsToTwipsX(200 + borrowed));
    EXPECT_EQ(grid->columnWidth(4), 200);
    // A clip column stored as 0 stays hidden.
    grid->setColumnWidthTwips(2, 0);
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->columnWidth(4), 200 + borrowed);
}

TEST_F(MailformTest, ArrowKeysMoveTheCurrentRowAndMarkNothing)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    engine.table.create(1);
    listMessages(1, 3);
    form->FillMailList();
    form->show();
    mailform::MailGrid *grid = form->lvwMailBox();
    grid->setFocus();
    clickRow(1);
    EXPECT_EQ(column(1), QStringList({"○", "", ""}));
    // The keys move the current row from 1 to 3 and back to 2 without marking anything.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentDesignRow(), 3);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->currentDesignRow(), 2);
    EXPECT_EQ(column(1), QStringList({"○", "", ""})) << "moving marks nothing";
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, 0);
    EXPECT_EQ(engine.table.entry(3, 1).junkMark, 0);
}

TEST_F(MailformTest, ListShowsWhatTheTableHoldsEvenBeforeARefill)
{
    addAccount(1, QStringLiteral("Home"));
    makeForm();
    engine.table.create(1);
    listMessages(1, 2);
    form->FillMailList();
    // The retrieve run fills a body and replaces the clip flag; the rows follow at once.
    engine.table.entry(2, 1).bodyText = QStringLiteral("本文");
    engine.table.entry(2, 1).hasAttach = -1;
    engine.table.entry(1, 1).junkMark = -1;
    EXPECT_TRUE(form->lvwMailBox()->isBold(2, 3));
    EXPECT_TRUE(form->lvwMailBox()->hasCellPicture(2, 2));
    EXPECT_EQ(column(1), QStringList({"○", ""}));
    // An account whose list shrank since the fill: the row past its end shows nothing and a
    // click there marks nothing, so no run can act on that slot.
    engine.table.check(1).mailCount = 1;
    EXPECT_EQ(column(3), QStringList({"from 1.1", ""}));
    EXPECT_FALSE(form->lvwMailBox()->hasCellPicture(2, 2));
    clickRow(2);
    EXPECT_EQ(engine.table.entry(2, 1).junkMark, 0);
    EXPECT_EQ(column(1), QStringList({"○", ""}));
    engine.table.check(1).mailCount = 2;
    // A table made anew with fewer accounts: the list observes it and lets the old rows go,
    // and a click where they were marks nothing.
    engine.table.create(0);
    EXPECT_TRUE(column(3).isEmpty());
    clickRow(1);
    EXPECT_TRUE(column(1).isEmpty());
    EXPECT_FALSE(form->RetrBt()->isEnabled());
}

// The options editor swaps the two accounts in the store while a run is under way. Until
// each account's next session binds it anew, its rows show, name and mark the account they
// were listed for.
TEST_F(MailformTest, RowsShowAndActForTheirOwnAccountWhateverTheStoreSaysMidRun)
{
    // Both accounts are bound by listMessages before the store is rewritten with their names and
    // colours swapped.
    addAccount(1, QStringLiteral("Home"), 0x0000FF, 0x00FF00); // red on green
    addAccount(2, QStringLiteral("仕事用"));
    makeForm();
    engine.table.create(2);
    listMessages(1, 1);
    listMessages(2, 2);
    addAccount(1, QStringLiteral("仕事用"));
    addAccount(2, QStringLiteral("Home"), 0x0000FF, 0x00FF00);

    form->FillMailList();
    const mailform::MailGrid *grid = form->lvwMailBox();
    // Row 1 keeps account 1's bound red on green; row 2 keeps account 2's default cyan.
    EXPECT_EQ(grid->cellTextColour(1, 3), QColor(255, 0, 0));
    EXPECT_EQ(grid->cellBackColour(1, 3), QColor(0, 255, 0));
    EXPECT_EQ(grid->cellBackColour(2, 3), QColor(0x80, 0xFF, 0xFF));
    clickRow(1);
    EXPECT_EQ(form->lvwMailBox()->toolTip(), QStringLiteral("ｱｶｳﾝﾄ：Home"));
    EXPECT_EQ(engine.table.entry(1, 1).junkMark, -1);
    clickRow(3);
    EXPECT_EQ(form->lvwMailBox()->toolTip(), QStringLiteral("ｱｶｳﾝﾄ：仕事用"));
    EXPECT_EQ(engine.table.entry(2, 2).junkMark, -1);
    // The failure notice names the account as bound, "Home", not as stored now.
    form->checkFailed(1, pop3::CheckFailure::NoConnection, QString());
    EXPECT_EQ(mascot.notice, QStringLiteral("「Home」のサーバにつながらないぜ"));

    // The next session of account 1 binds it as stored now.
    bindAccount(1);
    EXPECT_EQ(grid->cellTextColour(1, 3), QColor(0, 0, 0));
    EXPECT_EQ(grid->cellBackColour(1, 3), QColor(0x80, 0xFF, 0xFF));
    clickRow(1);
    EXPECT_EQ(form->lvwMailBox()->toolTip(), QStringLiteral("ｱｶｳﾝﾄ：仕事用"));
}

// The rows a failed check kept are shown but take no mark: no run would act on them.
TEST_F(MailformTest, RowsOfAFailedCheckTakeNoMark)
{
    addAccount(1, QStringLiteral("Home"));
    addAccount(2, QStringLiteral("Work"));
    makeForm();
    engine.table.create(2);
    listMessages(1, 1);
    listMessages(2, 1);
    form->FillMailList();
    // Account 1's rows are stale after a failed check, so clicking its row 1 leaves it unmarked.
    engine.table.check(1).stale = true;
    clickRow(1);
    clickRow(2);
    EXPECT_EQ(column(1), QStringList({"", "○"}));
    EXPECT_EQ(engine.table.entry(1, 1).junkMark, 0);
    EXPECT_TRUE(form->RetrBt()->isEnabled()) << "the other account's row is marked";
}
