// The mascot's windows on a real X server: the outline the server holds, where clicks land,
// the stacking by "Option6value", and that none of them takes the focus.

#include "mascot_fixture.h"
#include "x11_support.h"
#include "x_probe.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

using namespace mascot;

namespace {

// An ordinary window of the desktop.
class PlainWindow : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(70, 90, 160)); }
};

class PressCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

class X11MascotTest : public MascotTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
        ASSERT_TRUE(probe.connected());
        MascotTest::SetUp();
    }

    xcb_window_t id(QWidget &w) { return xcb_window_t(w.winId()); }
    // One step, then the mascot holds still while the test pumps events.
    void stepAndHold(qint16 state, qint16 step)
    {
        runStep(state, step);
        form->stopTimers();
    }
    bool viewable(QWidget &w) { return pumpUntil([&] { return probe.isViewable(id(w)); }); }
    int stackIndex(QWidget &w) { return int(probe.stackingOrder().indexOf(id(w))); }

    XProbe probe;
};

} // namespace

TEST_F(X11MascotTest, TheServerHoldsExactlyTheNonMaskPixelsAsOutline)
{
    show();
    ASSERT_TRUE(viewable(*form));
    EXPECT_EQ(probe.geometry(id(*form)), form->geometry());
    EXPECT_TRUE(testpics::sameArea(probe.boundingShape(id(*form)), testpics::nonMaskPixels(pics.pic_zapo[0])));

    // A new frame with the letter pile: the new outline replaces the old one on the server.
    host.mailCount = 1;
    stepAndHold(kStateSnack, 0);
    const QRegion expected =
        testpics::nonMaskPixels(testpics::withBlock(pics.pic_zapo[9], pics.pic_zapo[4], {18, 20}, {7, 97}));
    EXPECT_TRUE(pumpUntil([&] { return probe.boundingShape(id(*form)).xored(expected).isEmpty(); }));

    // The balloon too.
    stepAndHold(kStateYawn, 0);
    wdform &wd = form->balloonForm();
    ASSERT_TRUE(viewable(wd));
    EXPECT_TRUE(testpics::sameArea(probe.boundingShape(id(wd)), testpics::nonMaskPixels(pics.pic_wd[1])));
}

TEST_F(X11MascotTest, AStepsFrameAndItsOutlineAreOnTheServerTogetherWhenTheStepReturns)
{
    show();
    form->move(500, 300);
    ASSERT_TRUE(viewable(*form));
    settle();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    host.mailCount = 1;
    form->newMailFlag = 1;
    for (const auto &[state, step] : {std::pair<qint16, qint16>{kStateSnack, 0}, {kStateSnack, 1},
                                      {kStateCookie, 0}, {kStateHair, 0}, {kStateRestore, 1}}) {
        SCOPED_TRACE(testing::Message() << "state " << state << " step " << step);
        runStep(state, step);
        form->stopTimers();
        // No event is handled between the step and the look: only what the step itself sent.
        free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
        const QRegion outline = probe.boundingShape(id(*form));
        EXPECT_TRUE(testpics::sameArea(outline, form->mask()));
        const QImage seen = probe.image(id(*form));
        ASSERT_FALSE(seen.isNull());
        int wrong = 0;
        for (const QRect &r : outline)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if ((seen.pixel(x, y) & RGB_MASK) != (form->canvas().pixel(x, y) & RGB_MASK))
                        ++wrong;
        EXPECT_EQ(wrong, 0) << "the new frame's pixels are there with its outline";
    }
}

TEST_F(X11MascotTest, ClicksLandOnTheFigureAndGoThroughTheMask)
{
    PlainWindow behind;
    behind.setGeometry(400, 200, 200, 250);
    behind.show();
    ASSERT_TRUE(viewable(behind));
    options.alwaysOnTop = true;
    form->applyOptions(options);
    form->ShowZapo();
    form->stopTimers();
    form->move(450, 250);
    ASSERT_TRUE(viewable(*form));
    settle();
    PressCounter counter;
    form->installEventFilter(&counter);

    // (40, 80) is the figure's body; (10, 80) is mask colour inside the window's rectangle.
    xdotool({"mousemove", "--sync", "490", "330", "click", "1"});
    EXPECT_TRUE(pumpUntil([&] { return counter.presses == 1; }));
    EXPECT_EQ(behind.presses, 0);

    xdotool({"mousemove", "--sync", "460", "330", "click", "1"});
    EXPECT_TRUE(pumpUntil([&] { return behind.presses == 1; })) << "the click went through the mask";
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(X11MascotTest, StackingFollowsOption6valueAndNothingTakesTheFocus)
{
    PlainWindow other;
    other.setGeometry(300, 200, 500, 400);
    other.show();
    ASSERT_TRUE(viewable(other));
    other.activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return probe.inputFocus() == id(other); }));

    show();
    form->move(400, 250);
    ASSERT_TRUE(viewable(*form));
    EXPECT_LT(stackIndex(*form), stackIndex(other)) << "without Option6value: behind all windows";
    QStringList state = probe.netWmState(id(*form));
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_BELOW"))) << state.join(u' ').toStdString();
    EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) << state.join(u' ').toStdString();

    options.alwaysOnTop = true;
    form->applyOptions(options);
    random.values = {0.9};
    form->Timer1.fire();
    form->stopTimers();
    EXPECT_TRUE(pumpUntil([&] { return stackIndex(*form) > stackIndex(other); })) << "with it: in front";

    // Another window comes to the front; the next tick puts the mascot back in front of it.
    other.raise();
    ASSERT_TRUE(pumpUntil([&] { return stackIndex(*form) < stackIndex(other); }));
    random.values = {0.9};
    form->Timer1.fire();
    form->stopTimers();
    EXPECT_TRUE(pumpUntil([&] { return stackIndex(*form) > stackIndex(other); }));

    // The balloon and the tip show without taking the focus, and so does a click.
    stepAndHold(kStateYawn, 0);
    form->tipForm().ShowMsgform(QStringLiteral("メールは届いてないよ"));
    ASSERT_TRUE(viewable(form->balloonForm()));
    ASSERT_TRUE(viewable(form->tipForm()));
    for (QWidget *w : {static_cast<QWidget *>(&form->balloonForm()), static_cast<QWidget *>(&form->tipForm())}) {
        state = probe.netWmState(id(*w));
        EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << state.join(u' ').toStdString();
        EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) << state.join(u' ').toStdString();
    }
    EXPECT_GT(stackIndex(form->balloonForm()), stackIndex(other));
    EXPECT_GT(stackIndex(form->tipForm()), stackIndex(other));
    const QPoint body = form->mapToGlobal(QPoint(40, 80));
    xdotool({"mousemove", "--sync", QString::number(body.x()), QString::number(body.y()), "click", "1"});
    settle();
    EXPECT_EQ(probe.inputFocus(), id(other)) << "the focus stays with the user's window";
}

// The item being made appears in her hands, just above her, whatever Option6value says.
TEST_F(X11MascotTest, TheItemBeingMadeIsStackedJustAboveTheMascot)
{
    today = QDate(2024, 12, 20);
    host.junk = 15;
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "in front" : "behind");
        options.alwaysOnTop = onTop;
        form->applyOptions(options);
        form->itemForm().Unload();
        show();
        ASSERT_TRUE(viewable(*form));
        for (qint16 step = 0; step <= 5; ++step)
            stepAndHold(kStateAlchemy2, step);
        ASSERT_TRUE(viewable(form->itemForm()));
        settle();
        const QList<xcb_window_t> order = probe.stackingOrder();
        const int mascot = int(order.indexOf(id(*form)));
        const int item = int(order.indexOf(id(form->itemForm())));
        ASSERT_GT(item, mascot) << "the item must not be behind the mascot";
        for (int i = mascot + 1; i < item; ++i)
            EXPECT_FALSE(probe.isViewable(order[i])) << "a shown window between the mascot and the item";
        // Put down: the animation goes on to its end.
        stepAndHold(kStateAlchemy2, 6);
    }
}

TEST_F(X11MascotTest, AnOpenMenuStaysInFrontOfTheMascotWhileItAnimates)
{
    options.alwaysOnTop = true;
    form->applyOptions(options);
    show();
    ASSERT_TRUE(viewable(*form));

    // The menu opens over the figure, as the right button opens it.
    QMenu menu;
    for (const char *caption : {"設定", "ﾒｰﾙﾁｪｯｸ", "ﾎﾟｯﾌﾟｱｯﾌﾟ", "終了"})
        menu.addAction(QString::fromUtf8(caption));
    menu.popup(form->mapToGlobal(QPoint(30, 40)));
    ASSERT_TRUE(viewable(menu));
    ASSERT_TRUE(pumpUntil([&] { return stackIndex(menu) > stackIndex(*form); }));

    // The idle tick and the next frames of an animation keep the mascot in front of other
    // windows, but not of its own menu.
    random.values = {0.9};
    form->Timer1.fire();
    form->stopTimers();
    stepAndHold(kStateYawn, 0);
    stepAndHold(kStateYawn, 1);
    settle();
    EXPECT_GT(stackIndex(menu), stackIndex(*form));
    EXPECT_GT(stackIndex(menu), stackIndex(form->balloonForm()));
    screenshot(QStringLiteral("mascot-menu-over-animation"));
    menu.close();
}
