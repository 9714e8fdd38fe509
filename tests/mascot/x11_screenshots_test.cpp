// The mascot with the program's own pictures on a real X display, photographed: idle with
// mail waiting, asleep under its balloon, the tip, the walk, the gesture, the items, the menu
// and the about box. Each picture is checked for clean outlines (every pixel of a window's
// rectangle is the frame's own pixel or the desktop behind it) and left in
// build/screenshots for a person to look at.

#include "fake_host.h"
#include "mascot/zapoform.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "scripted_random.h"
#include "x11_support.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace mascot;

namespace {

// shoot() expects this colour wherever no window's outline covers a pixel, so the Desktop window
// must fill the screen behind the mascot.
const QColor kDesktop(58, 110, 165);

// The desktop: one plain colour behind everything.
class Desktop : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kDesktop); }
};

class X11ScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X display";
        ASSERT_TRUE(m_dir.isValid());
        // For the length of the test, the config home points at the temporary directory, so
        // anything written there is removed with it. TearDown puts the old value back.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        // Uses the real pictures from the resources. If any are missing, the test stops and lists
        // their names.
        pics = MascotPictures::fromResources();
        ASSERT_TRUE(pics.missing().isEmpty()) << pics.missing().join(u' ').toStdString();
        // A frameless window the size of the screen, shown and waited for before the form is
        // created, so the colour behind the mascot is known.
        desktop.setWindowFlags(Qt::FramelessWindowHint);
        desktop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        desktop.show();
        ASSERT_TRUE(pumpUntil([&] { return desktop.isVisible(); }));
        MascotServices services{host, random, dialogs, sound};
        // The lambda reads the member today each time it is called, so a test that changes today
        // affects later steps.
        services.today = [this] { return today; };
        form = std::make_unique<zapoform>(services, pics, TwipsScale{15, 15});
        MascotOptions options;
        options.alwaysOnTop = true;
        // zapoBottom is in twips at 15 per pixel, so the mascot's bottom edge starts on pixel row
        // 700.
        options.zapoBottom = 700 * 15;
        form->applyOptions(options);
        form->ShowZapo();
        // All timers are stopped, so only the explicit steps below change what is on the screen.
        form->stopTimers();
        settle();
    }
    void TearDown() override
    {
        // The form is destroyed before XDG_CONFIG_HOME is restored.
        form.reset();
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    // Sets the state and step directly and fires ActTimer once. It then stops the timers, so
    // nothing moves before the photograph.
    void step(qint16 state, qint16 stepNo)
    {
        form->mascotState = state;
        form->animStep = stepNo;
        form->ActTimer.fire();
        form->stopTimers();
    }

    // Photographs the screen and checks that, inside the windows' rectangles, every pixel is
    // the drawing of the topmost window whose outline holds it, or the desktop. `windows`
    // go from the bottom of the stack to the top.
    void shoot(const QString &name, QList<ShapedForm *> windows)
    {
        // Waits 400 ms for the server to finish drawing before the screen is captured.
        settle(400);
        const QImage screen = QImage(screenshot(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(screen.isNull()) << name.toStdString();
        // Goes through the windows from the top of the stack down. The first window whose
        // rectangle and mask both hold the point gives the expected pixel; a point no window holds
        // expects the desktop colour.
        auto expected = [&](QPoint p) {
            for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
                const QPoint local = p - (*it)->pos();
                if ((*it)->rect().contains(local) && (*it)->mask().contains(local))
                    return (*it)->canvas().pixel(local);
            }
            return kDesktop.rgb();
        };
        for (ShapedForm *w : windows) {
            // Only pixels inside a window's rectangle are compared, and they are clipped to the
            // captured image.
            const QRect r = w->geometry().intersected(screen.rect()); // the walk leaves the screen
            int wrong = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if ((screen.pixel(x, y) & RGB_MASK) != (expected(QPoint(x, y)) & RGB_MASK))
                        ++wrong;
            EXPECT_EQ(wrong, 0) << name.toStdString() << ": " << w->objectName().toStdString();
        }
    }

    FakeHost host;
    ScriptedRandom random;
    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    QDate today{2024, 10, 15};
    MascotPictures pics;
    Desktop desktop;
    std::unique_ptr<zapoform> form;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
};

} // namespace

TEST_F(X11ScreenshotsTest, IdleAsleepAndTheTip)
{
    // Three waiting mails and newMailFlag set give the idle frame with the mail overlay.
    host.mailCount = 3;
    form->newMailFlag = 1;
    step(kStateBlink, 1);
    shoot(QStringLiteral("mascot_idle_with_mail"), {form.get()});

    step(kStateSleep, 0);
    shoot(QStringLiteral("mascot_asleep"), {form.get(), &form->balloonForm()});

    step(kStateRestore, 1);
    form->tipForm().ShowMsgform(QStringLiteral("3通のメールが届いてるぜ"));
    shoot(QStringLiteral("mascot_tip"), {form.get()});
    EXPECT_TRUE(form->tipForm().isVisible());

    step(kStateIceCream, 0);
    // These are the two draws ice-cream step 1 makes; ScriptedRandom fails the test on any extra
    // draw.
    random.values = {0.1, 0.9};
    step(kStateIceCream, 1);
    shoot(QStringLiteral("mascot_ice_cream"), {form.get(), &form->balloonForm()});
    // The ice-cream balloon is taken down before the hair frames, which are photographed with the
    // form alone.
    form->balloonForm().Unload();
    step(kStateHair, 0);
    random.values = {0.9};
    step(kStateHair, 1);
    shoot(QStringLiteral("mascot_hair"), {form.get()});
    step(kStateSnack, 0);
    step(kStateCookie, 1);
    shoot(QStringLiteral("mascot_cookie"), {form.get()});
}

// Every balloon beside the mascot, and the yawn and the chewing mouths, as the server shows
// them; each also saved four times enlarged (…_4x.png) to be read dot by dot.
TEST_F(X11ScreenshotsTest, EveryBalloonAndTheYawnAndChewingUpClose)
{
    // The twips each balloon sits left of the mascot's left edge: balloon n is shown at
    // leftTwips() - offsets[n]. Balloon 0 uses the same 710 twips as the walk test.
    const int offsets[7] = {710, 300, 300, 770, 770, 770, 100};
    // The photograph shoot() just took, enlarged around `area`.
    auto enlarge = [](const QString &name, const QRect &area) {
        // Reads the picture back from $POMKU_BINARY_DIR/screenshots/<name>.png, or from "." when
        // the variable is unset. If no file is found, the copy is null and the ASSERT fails.
        const QString shot = qEnvironmentVariable("POMKU_BINARY_DIR", QStringLiteral(".")) +
                             QStringLiteral("/screenshots/") + name + QStringLiteral(".png");
        const QImage screen(shot);
        const QImage part = screen.copy(area);
        ASSERT_FALSE(part.isNull());
        const QString path = QFileInfo(shot).path() + u'/' + name + QStringLiteral("_4x.png");
        // FastTransformation makes each screen pixel a plain 4 x 4 block, so single dots can be
        // read.
        EXPECT_TRUE(part.scaled(part.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path));
    };
    for (int n = 0; n < 7; ++n) {
        form->balloonForm().ShowHuki(n, form->leftTwips() - offsets[n], form->topTwips());
        const QString name = QStringLiteral("balloon_%1").arg(n);
        shoot(name, {form.get(), &form->balloonForm()});
        enlarge(name, form->balloonForm().geometry());
    }
    form->balloonForm().Unload();

    struct Face {
        const char *name;
        qint16 state;
        QList<qint16> steps;
    };
    // Each face runs its steps in the order listed. The ice cream goes straight from step 0 to
    // step 3.
    const Face faces[] = {
        {"yawn", kStateYawn, {0}},
        {"chew_snack", kStateSnack, {0, 1, 2}},
        {"chew_cookie", kStateCookie, {0, 1, 2}},
        {"chew_ice_cream", kStateIceCream, {0, 3}},
    };
    for (const Face &f : faces) {
        for (qint16 s : f.steps)
            step(f.state, s);
        const QString name = QString::fromLatin1(f.name);
        shoot(name, {form.get(), &form->balloonForm()});
        // A 40 x 40 area starting 8 pixels right of and 10 below the window's top-left corner is
        // enlarged.
        enlarge(name, QRect(form->pos() + QPoint(8, 10), QSize(40, 40)));
        form->balloonForm().Unload();
        // Each face ends by unloading the balloon and restoring, so the next face starts from the
        // resting frame.
        step(kStateRestore, 1);
    }
}

TEST_F(X11ScreenshotsTest, TheWalkTheGestureAndAnItem)
{
    host.mailCount = 2;
    // The photograph is taken inside the popup hook, that is, at the moment the returning walk
    // asks for the popup sound with the balloon up.
    host.onPopupSound = [&] { shoot(QStringLiteral("walk_back_with_mail"), {form.get(), &form->balloonForm()}); };
    form->startMailArrival();
    form->stopTimers();
    // Four steps past startMailArrival give the stride frame. Steps 5 to 14 and one more fire
    // finish the walk.
    for (int n = 1; n <= 4; ++n) {
        form->ActTimer.fire();
        form->stopTimers();
    }
    shoot(QStringLiteral("walk_stride"), {form.get()});
    for (int n = 5; n <= 14; ++n) {
        form->ActTimer.fire();
        form->stopTimers();
    }
    form->ActTimer.fire();
    form->stopTimers();

    form->startAlchemyGesture(0);
    form->stopTimers();
    shoot(QStringLiteral("alchemy_start"), {form.get(), &form->balloonForm()});
    // After the opening frame, five more ActTimer fires lead to the gesture frame.
    for (int n = 1; n <= 5; ++n) {
        form->ActTimer.fire();
        form->stopTimers();
    }
    shoot(QStringLiteral("alchemy_gesture"), {form.get()});

    host.junk = 20;
    // A scripted draw, together with host.junk, makes the idle tick start the item animation. Six
    // steps later the item is on the screen.
    random.values = {0.38};
    form->Timer1.fire();
    form->stopTimers();
    for (int n = 1; n <= 6; ++n) {
        form->ActTimer.fire();
        form->stopTimers();
    }
    ASSERT_TRUE(form->itemForm().isVisible());
    shoot(QStringLiteral("item_october"), {form.get(), &form->itemForm()});

    form->itemForm().Unload();
    // Resets itemFlag and moves the date to June, so the same sequence makes a different item, one
    // expected at the top of the screen.
    form->itemFlag = 0;
    today = QDate(2024, 6, 10);
    host.junk = 20;
    random.values = {0.38};
    form->Timer1.fire();
    form->stopTimers();
    for (int n = 1; n <= 6; ++n) {
        form->ActTimer.fire();
        form->stopTimers();
    }
    EXPECT_EQ(form->itemForm().y(), 0) << "the June doll hangs from the top";
    shoot(QStringLiteral("item_june"), {form.get(), &form->itemForm()});
}

TEST_F(X11ScreenshotsTest, TheMenuAndTheAboutBox)
{
    // The menu runs in its own event loop inside exec(). The single-shot timer is what takes the
    // picture and closes the menu, which lets openMenu return.
    form->menuRunner = [&](QMenu &menu, const QPoint &at) -> QAction * {
        QTimer::singleShot(400, [&] {
            screenshot(QStringLiteral("mascot_menu"));
            menu.close();
        });
        return menu.exec(at);
    };
    form->openMenu(form->mapToGlobal(QPoint(40, 80)));
    // host.checkTimerRunning must be true once the menu has closed and openMenu has returned.
    EXPECT_TRUE(host.checkTimerRunning);

    host.junk = 42;
    // The second form gets real dialogs, so showAbout opens a true QMessageBox. The timer 600 ms
    // later photographs it and closes every QMessageBox, which lets showAbout return.
    platform::QtDialogs real;
    MascotServices services{host, random, real, sound};
    zapoform other(services, pics, TwipsScale{15, 15});
    QTimer::singleShot(600, [] {
        screenshot(QStringLiteral("about_box"));
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QMessageBox"))
                w->close();
    });
    other.showAbout();
}
