// The list keeps its shape: the stored column widths and window size are the same after any
// number of rounds through the options editor (the reload after it, then OK) and restarts,
// with the list longer than the window or not.

#include "mailform_fixture.h"

#include "platform/single_instance.h"
#include "platform/twips.h"
#include "settings/settings_store.h"

#include <QHeaderView>

namespace {

struct StoredLayout {
    std::array<qint16, 6> widths{};
    int frmWidth = 0;
    int frmHeight = 0;
    bool operator==(const StoredLayout &) const = default;
};

StoredLayout storedLayout()
{
    StoredLayout layout;
    for (int col = 0; col < 6; ++col)
        layout.widths[size_t(col)] = settings::readInt16(settings::numberedKey(QStringLiteral("grdWidth"), col), -1);
    layout.frmWidth = settings::readMeasure(QStringLiteral("frmWidth"), -1);
    layout.frmHeight = settings::readMeasure(QStringLiteral("frmHeight"), -1);
    return layout;
}

std::string describe(const StoredLayout &l)
{
    QStringList parts;
    for (qint16 w : l.widths)
        parts << QString::number(w);
    return QStringLiteral("%1 / %2x%3").arg(parts.join(u' ')).arg(l.frmWidth).arg(l.frmHeight).toStdString();
}

class LayoutRoundsTest : public MailformTest {
protected:
    // A check that listed `count` messages of account 1.
    void listed(int count)
    {
        engine.table.create(1);
        listMessages(1, count);
        engine.newMail = count;
        form->FillMailList();
        form->SetListHeader();
    }
    // Ctrl+F2, ｷｬﾝｾﾙ in the editor (it writes nothing), then the list's OK.
    void editorRound()
    {
        form->mnu_opt();
        form->mnu_pop();
        form->OkBtClick();
    }
};

} // namespace

TEST_F(LayoutRoundsTest, EditorRoundsAndRestartsKeepTheStoredWidths)
{
    addAccount(1, QStringLiteral("自宅"));
    struct Case {
        const char *what;
        int rowsBeyondFit; // messages listed beyond the rows that fit (negative: fewer)
    };
    const Case cases[] = {{"more rows than fit: a scroll bar", 4}, {"fewer rows than fit", -2}, {"just fitting", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeForm();
        form->show();
        const int fits = form->lvwMailBox()->visibleRows();
        ASSERT_GT(fits + c.rowsBeyondFit, 0);
        listed(fits + c.rowsBeyondFit);
        form->OkBtClick();
        const StoredLayout first = storedLayout();
        EXPECT_EQ(first.widths[4], 4770) << describe(first);
        for (int round = 1; round <= 5; ++round) {
            editorRound();
            EXPECT_EQ(storedLayout(), first) << "round " << round << ": " << describe(storedLayout());
        }
        EXPECT_EQ(launcher.started.size(), 5);
        launcher.started.clear();

        // A restart: read, the first check lists the same, the exit stores.
        form.reset();
        makeForm();
        platform::SingleInstance instance(QStringLiteral("pomku-layout-test"));
        ASSERT_TRUE(form->startUp(instance));
        listed(fits + c.rowsBeyondFit);
        ASSERT_TRUE(form->queryUnload(false));
        EXPECT_EQ(storedLayout(), first) << "after a restart: " << describe(storedLayout());
        form.reset();
    }
}

TEST_F(LayoutRoundsTest, WhatTheUserSizedIsKeptAndTheSubjectShowsTheScrollBarsShareOnlyWithOne)
{
    addAccount(1, QStringLiteral("自宅"));
    makeForm();
    form->show();
    mailform::MailGrid *grid = form->lvwMailBox();
    const int fits = grid->visibleRows();
    listed(fits + 3);
    EXPECT_EQ(grid->columnWidthTwips(4), 4770 - settings::kScrollBarTwips) << "narrower by the scroll bar's share";
    EXPECT_EQ(grid->storedWidthTwips(4), 4770);

    // The user drags the subject and the sender narrower while the scroll bar shows.
    grid->horizontalHeader()->resizeSection(4, platform::twipsToPixelsX(3000));
    grid->horizontalHeader()->resizeSection(3, platform::twipsToPixelsX(2100));
    const int subjectShown = grid->columnWidth(4);
    form->OkBtClick();
    const StoredLayout dragged = storedLayout();
    for (int round = 1; round <= 3; ++round) {
        editorRound();
        EXPECT_EQ(storedLayout(), dragged) << "round " << round << ": " << describe(storedLayout());
        EXPECT_EQ(grid->columnWidth(4), subjectShown) << "round " << round;
    }

    // A check that lists fewer than fit: no scroll bar, the subject takes its share back.
    listed(fits - 1);
    EXPECT_EQ(grid->scrollBarShareTwips(), 0);
    EXPECT_EQ(grid->columnWidthTwips(4), dragged.widths[4]);
    EXPECT_EQ(grid->columnWidth(4), subjectShown + platform::twipsToPixelsX(settings::kScrollBarTwips));
    form->OkBtClick();
    EXPECT_EQ(storedLayout(), dragged) << describe(storedLayout());

    // The window made lower than the list: the scroll bar comes, the subject gives its share.
    form->mnu_pop();
    form->resize(form->width(), form->height() - 3 * grid->rowHeightPx());
    ASSERT_GT(grid->listModel()->rowCount(), grid->visibleRows());
    EXPECT_EQ(grid->scrollBarShareTwips(), settings::kScrollBarTwips);
    EXPECT_EQ(grid->columnWidth(4), subjectShown);
    form->OkBtClick();
    EXPECT_EQ(storedLayout().widths, dragged.widths) << describe(storedLayout());
    editorRound();
    EXPECT_EQ(storedLayout().widths, dragged.widths) << describe(storedLayout());
}
