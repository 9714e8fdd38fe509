#include "mascot/zapoform.h"

#include "mascot/mascot_host.h"
#include "mascot/random_source.h"
#include "settings/settings_store.h"

#include <QGuiApplication>
#include <QScreen>

#include <limits>

namespace mascot {
namespace {

constexpr int kRightMarginPixels = 40; // zapoRight: the screen's right edge less this

} // namespace

zapoform::zapoform(MascotHost &host, RandomSource &random, const MascotPictures &pictures, TwipsScale scale,
                   QWidget *parent)
    : ShapedForm(parent), m_host(host), m_random(random), m_pictures(pictures), m_scale(scale),
      m_wd(m_pictures.pic_wd, scale), m_msg(*this, scale)
{
    setObjectName(QStringLiteral("zapoform"));
    setWindowTitle(QStringLiteral("ザポ"));
    // Overlays 1..4: the letter pile, and the creature of the gestures in three states.
    m_overlays[0] = {m_pictures.pic_zapo[4], QSize(18, 20), QPoint(7, 97)};
    m_overlays[1] = {m_pictures.pic_zapo2[5], QSize(19, 24), QPoint(7, 92)};
    m_overlays[2] = {m_pictures.pic_zapo2[6], QSize(19, 24), QPoint(7, 92)};
    m_overlays[3] = {m_pictures.pic_zapo2[7], QSize(19, 24), QPoint(7, 92)};
    Picture1.setOverlays(&m_overlays);

    Timer1.onTick([this] { Timer1Tick(); });
    ActTimer.onTick([this] { ActTimerTick(); });
    ActTimer.stop();

    // Load: the base frame and its outline; the window shows once ShowZapo has placed it.
    resize(kWidth, kHeight);
    Picture1.assign(zapo(0));
    cutOutline(0);
    mascotState = kStateNone;
}

zapoform::~zapoform()
{
    Timer1.stop();
    ActTimer.stop();
    m_wd.Unload();
    Unload();
}

void zapoform::applyOptions(const MascotOptions &options)
{
    m_options = options;
    setAlwaysOnTop(options.alwaysOnTop);
    m_wd.setAlwaysOnTop(options.alwaysOnTop);
    zapoBottom = options.zapoBottom;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenRight = screen ? screen->geometry().x() + screen->geometry().width() : 0;
    zapoRight = (screenRight - kRightMarginPixels) * m_scale.x;
    itemFlag = options.itemFlag;
    newMailFlag = 0;
}

void zapoform::placeAt(int rightTwips, int bottomTwips, int width, int height)
{
    setGeometry(m_scale.toPixelsX(rightTwips - width * m_scale.x), m_scale.toPixelsY(bottomTwips - height * m_scale.y),
                width, height);
}

void zapoform::ShowZapo()
{
    placeAt(zapoRight, zapoBottom, kWidth, kHeight);
    SetForm(mailOverlay);
    flushDrawing();
    Timer1.start();
}

void zapoform::Timer1Tick()
{
    // The position is kept in the store every second.
    settings::writeSetting(QStringLiteral("ZapoBottom"),
                           QString::number(qBound(int(std::numeric_limits<qint16>::min()), zapoBottom,
                                                  int(std::numeric_limits<qint16>::max()))));
    restack();
    // A drag that changed the height is kept; its sideways part is undone.
    const int b = topTwips() + kHeight * m_scale.y;
    if (b != zapoBottom) {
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
            Timer1.start(); // item making comes with the seasonal items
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
    case kStateHair: Do_actHair(); break;
    case kStateSnack: Do_actSnack(); break;
    case kStateIceCream: Do_actIceCream(); break;
    case kStateCookie: Do_actCookie(); break;
    case kStateRestore: Do_actRestore(); break;
    default: break;
    }
    flushDrawing();
}

void zapoform::freezeMascot()
{
    stopTimers();
}

void zapoform::stopTimers()
{
    Timer1.stop();
    ActTimer.stop();
}

void zapoform::returnMascotToBase()
{
    if (mascotState == kStateAlchemy)
        return;
    returnToIdle();
}

void zapoform::returnToIdle()
{
    unballoon();
    mascotState = kStateRestore;
    animStep = 1;
    ActTimer.setInterval(100);
    ActTimer.start();
}

void zapoform::mascotAfterTimeup()
{
    unballoon();
    mascotState = kStateBlink;
    animStep = 1;
    ActTimer.setInterval(100);
    ActTimer.start();
}

void zapoform::resumeAfterOptions()
{
    stopTimers();
    mascotState = kStateYawn;
    animStep = 1;
    ActTimer.start();
}

} // namespace mascot
