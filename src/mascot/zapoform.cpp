#include "mascot/zapoform.h"

#include "mascot/can_act.h"
#include "mascot/mascot_host.h"
#include "mascot/random_source.h"
#include "mascot/screen_fit.h"
#include "settings/settings_store.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <limits>

namespace mascot {
namespace {

constexpr int kRightMarginPixels = 40; // zapoRight: the screen's right edge less this

} // namespace

zapoform::zapoform(const MascotServices &services, const MascotPictures &pictures, TwipsScale scale,
                   QWidget *parent)
    : ShapedForm(parent), m_services(services), m_host(services.host), m_random(services.random),
      m_pictures(pictures), m_scale(scale), m_wd(m_pictures.pic_wd, scale), m_msg(*this, scale),
      m_item(m_pictures.pic_item, scale, [this] { return CanAct(0, m_host.caption(), m_msg); }), m_drag(*this)
{
    setObjectName(QStringLiteral("zapoform"));
    setWindowTitle(QStringLiteral("ザポ"));
    setMouseTracking(true); // the mail tip shows on moves without a button
    // Overlays 1..4: the letter pile, and the creature of the gestures in three states.
    m_overlays[0] = {m_pictures.pic_zapo[4], QSize(18, 20), QPoint(7, 97)};
    m_overlays[1] = {m_pictures.pic_zapo2[5], QSize(19, 24), QPoint(7, 92)};
    m_overlays[2] = {m_pictures.pic_zapo2[6], QSize(19, 24), QPoint(7, 92)};
    m_overlays[3] = {m_pictures.pic_zapo2[7], QSize(19, 24), QPoint(7, 92)};
    Picture1.setOverlays(&m_overlays);

    Timer1.onTick([this] { Timer1Tick(); });
    ActTimer.onTick([this] { ActTimerTick(); });
    Timer1.stop();
    ActTimer.stop();
    buildMenu();
    connect(&m_wd, &wdform::clicked, this, [this] {
        if (m_wd.balloonNo() != wdform::kWords)
            return;
        m_noticeRead = true;
        m_wd.Unload();
    });
    menuRunner = [](QMenu &menu, const QPoint &globalPos) { return menu.exec(globalPos); };

    // Load: the base frame and its outline; the window shows once ShowZapo has placed it.
    resize(kWidth, kHeight);
    Picture1.assign(zapo(0));
    cutOutline(0);
    mascotState = kStateNone;

    // A screen that shrank or went away brings the windows back into view.
    if (QGuiApplication::primaryScreen()) {
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, &zapoform::fitToScreen);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
            if (screen)
                connect(screen, &QScreen::geometryChanged, this, &zapoform::fitToScreen, Qt::UniqueConnection);
            fitToScreen();
        });
    }
}

zapoform::~zapoform()
{
    Timer1.stop();
    ActTimer.stop();
    m_wd.Unload();
    m_item.Unload();
    Unload();
}

void zapoform::applyOptions(const MascotOptions &options)
{
    m_options = options;
    setAlwaysOnTop(options.alwaysOnTop);
    m_wd.setAlwaysOnTop(options.alwaysOnTop);
    m_item.setAlwaysOnTop(options.alwaysOnTop);
    zapoBottom = options.zapoBottom;
    zapoRight = rightOfScreen();
    itemFlag = options.itemFlag;
    newMailFlag = 0;
    setMailerMenuEnabled(1, options.mailer1);
    setMailerMenuEnabled(2, options.mailer2);
}

void zapoform::placeAt(int rightTwips, int bottomTwips, int width, int height)
{
    setGeometry(m_scale.toPixelsX(rightTwips - width * m_scale.x), m_scale.toPixelsY(bottomTwips - height * m_scale.y),
                width, height);
}

int zapoform::rightOfScreen() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenRight = screen ? screen->geometry().x() + screen->geometry().width() : 0;
    return (screenRight - kRightMarginPixels) * m_scale.x;
}

int zapoform::bottomOnScreen(int bottomTwips) const
{
    const int top = m_scale.toPixelsY(bottomTwips - kHeight * m_scale.y);
    const QRect wanted(m_scale.toPixelsX(zapoRight - kWidth * m_scale.x), top, kWidth, kHeight);
    const QPoint kept = keptOnScreen(wanted, screenAreaOf(wanted));
    return kept.y() == top ? bottomTwips : (kept.y() + kHeight) * m_scale.y;
}

void zapoform::fitToScreen()
{
    if (!m_walking) // the walk returns to the column it left
        zapoRight = rightOfScreen();
    zapoBottom = bottomOnScreen(zapoBottom);
    if (isVisible() && !m_walking)
        placeAt(zapoRight, zapoBottom, width(), height());
    m_item.keepOnScreen();
}

void zapoform::ShowZapo()
{
    // A stored height from another screen (or none stored yet) never hides the mascot.
    zapoBottom = bottomOnScreen(zapoBottom);
    placeAt(zapoRight, zapoBottom, kWidth, kHeight);
    SetForm(mailOverlay);
    flushDrawing();
    // The item of this month comes back where it was left; one of another month has expired.
    if (itemFlag != m_services.today().month())
        itemFlag = 0;
    if (itemFlag != 0)
        m_item.ShowItem(itemFlag - 1, int(m_options.itemX), int(m_options.itemY));
    Timer1.start();
}

void zapoform::Timer1Tick()
{
    // The position is kept in the store every second (the store skips an unchanged value).
    settings::writeSetting(QStringLiteral("ZapoBottom"),
                           QString::number(qBound(int(std::numeric_limits<qint16>::min()), zapoBottom,
                                                  int(std::numeric_limits<qint16>::max()))));
    restack();
    // A drag that changed the height is kept, within the screen; its sideways part is undone.
    const int dragged = topTwips() + kHeight * m_scale.y;
    const int b = bottomOnScreen(dragged);
    if (b != zapoBottom || b != dragged) {
        zapoBottom = b;
        placeAt(zapoRight, zapoBottom, width(), height());
    }
    Timer1.stop();
    animStep = 0;
    for (;;) {
        const int r = draw(m_random, 200) + 1;
        if (r <= 50) {
            mascotState = kStateBlink;
            Do_actBlink();
        } else if (r <= 55) {
            mascotState = kStateYawn;
            Do_actYawn();
        } else if (r <= 57) {
            mascotState = kStateSleep;
            Do_actSleep();
        } else if (r <= 62) {
            mascotState = kStateHair;
            Do_actHair();
        } else if (r <= 66) {
            mascotState = kStateSnack;
            Do_actSnack();
        } else if (r <= 70) {
            mascotState = kStateIceCream;
            Do_actIceCream();
        } else if (r <= 75) {
            mascotState = kStateCookie;
            Do_actCookie();
        } else if (r <= 82) {
            // An item is made from the removed junk only when none exists.
            if (itemFlag != 0 || m_host.junkCounter() <= 10)
                continue;
            mascotState = kStateAlchemy2;
            Do_actAlchemy2();
        } else {
            Timer1.start();
        }
        break;
    }
    flushDrawing();
}

void zapoform::ActTimerTick()
{
    ActTimer.stop();
    switch (mascotState) {
    case kStateBlink: Do_actBlink(); break;
    case kStateYawn: Do_actYawn(); break;
    case kStateSleep: Do_actSleep(); break;
    case kStateRcvMail: Do_actRcvMail(); break;
    case kStateAlchemy: Do_actAlchemy(0); break;
    case kStateHair: Do_actHair(); break;
    case kStateSnack: Do_actSnack(); break;
    case kStateAlchemy2: Do_actAlchemy2(); break;
    case kStateIceCream: Do_actIceCream(); break;
    case kStateCookie: Do_actCookie(); break;
    case kStateRestore: Do_actRestore(); break;
    default: break;
    }
    flushDrawing();
}

} // namespace mascot
