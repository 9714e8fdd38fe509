/*
 * Builds the mail list window's controls at fixed places given in twips and keeps the grid, OK
 * button and log button placed as the window is resized. Button clicks, grid clicks and keys are
 * routed to the form's handlers; runs of marked messages go to the attached engine, which is null
 * until attach, so the handlers check it first. Check failures, successes and loss of network go
 * through the notice list, whose caption suffix is appended to the engine's caption and whose
 * balloon text the mascot says. A close from the window manager is refused and passed to
 * OkBtClick, except after the shutdown sequence has set the unloaded flag.
 */
#include "mailform/mailform.h"

#include "mailform/hotkey_port.h"
#include "mailform/viewform.h"
#include "platform/twips.h"
#include "resources/picture_names.h"
#include "settings/settings_store.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace mailform {
namespace {

// The design frame around the inner area: 4-pixel borders and a 22-pixel caption. Stored
// sizes and the Resize rule use outer sizes with this frame, whatever the window manager draws.
constexpr int kFrameWidthPx = 8;
constexpr int kFrameHeightPx = 30;

// A picture button that shows the keyboard focus as a ring inside its edge (the style draws
// none on tool buttons).
class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        // The ring is drawn after the normal painting so it lies on top, as a 2-pixel
        // highlight-coloured pen inset by one pixel.
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

QToolButton *pictureButton(QWidget *parent, const QRect &place, const QString &tip, const QString &picture)
{
    auto *button = new PictureButton(parent);
    button->setGeometry(place);
    button->setToolTip(tip);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(false);
    // Reached with Tab, but a click leaves the focus where it was (on the list).
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

MailForm::MailForm(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_services(services)
{
    setObjectName(QStringLiteral("mailform"));
    setEngineCaption(QStringLiteral("通のメールが届いてるぜ！"));
    // Loaded before buildControls, because the grid is handed the picture there.
    m_bound = QPixmap(pomku::pictures::attachmentClip());
    buildControls();
    // Connected after the first caption is set; showRuleNote then runs on every later title
    // change, including the one it makes itself.
    connect(this, &QWidget::windowTitleChanged, this, &MailForm::showRuleNote);
}

MailForm::~MailForm()
{
    // m_viewform is a QPointer and reads null once the viewer has been destroyed elsewhere, so it
    // is not deleted twice.
    if (m_viewform)
        delete m_viewform;
}

void MailForm::attach(CheckCycle &engine, Mascot &mascot, HotKeyPort *hotKeys)
{
    // Only pointers are kept, and the form owns none of these objects.
    m_engine = &engine;
    m_mascot = &mascot;
    m_hotKeys = hotKeys;
}

void MailForm::buildControls()
{
    using platform::twipsRect;
    // m_mailBt is indexed by the mail program number, 1 and 2, as passed to MailBtClick; slot 0
    // stays null.
    m_mailBt[1] = pictureButton(this, twipsRect(0, 0, 300, 300), QStringLiteral("OPTIONで指定したﾒｰﾗｰ1を起動するぜ"),
                                pomku::pictures::mailButton(1));
    m_mailBt[2] = pictureButton(this, twipsRect(360, 0, 300, 300), QStringLiteral("OPTIONで指定したﾒｰﾗｰ2を起動するぜ"),
                                pomku::pictures::mailButton(2));
    m_retrBt = pictureButton(this, twipsRect(840, 0, 300, 300), QStringLiteral("選択したメールを取得するぜ"),
                             pomku::pictures::retrieveButton());
    m_delBt = pictureButton(this, twipsRect(1320, 0, 300, 300), QStringLiteral("選択したメールをサーバから削除するぞ"),
                            pomku::pictures::deleteButton());
    m_alcBt = pictureButton(this, twipsRect(1680, 0, 300, 300), QStringLiteral("ゴミメールを練成するぞ"),
                            pomku::pictures::alchemyButton());
    // The alchemy button alone starts enabled; the others wait for the engine to enable them
    // through the setters.
    for (QToolButton *b : {m_mailBt[1], m_mailBt[2], m_retrBt, m_delBt})
        b->setEnabled(false);

    m_logBt = new QPushButton(QStringLiteral("L"), this);
    m_logBt->setGeometry(twipsRect(8280, 0, 300, 300));
    m_logBt->setToolTip(QStringLiteral("ログを表示するぜ"));
    m_logBt->setFocusPolicy(Qt::TabFocus);
    m_logBt->hide();

    m_grid = new MailGrid(this);
    m_grid->setObjectName(QStringLiteral("lvwMailBox"));
    m_grid->setGeometry(twipsRect(0, 300, 8580, 3615));
    m_grid->setToolTip(QStringLiteral("ｸﾘｯｸでｱｶｳﾝﾄ表示、ﾀﾞﾌﾞﾙｸﾘｯｸで取得したﾒｰﾙを表示するぜ"));
    m_grid->setAttachPicture(m_bound);

    m_okBt = new QPushButton(QStringLiteral("OK"), this);
    m_okBt->setGeometry(twipsRect(120, 3960, 8340, 255));
    m_okBt->setToolTip(QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟを閉じるぜ"));
    m_okBt->setDefault(true);
    m_okBt->setAutoDefault(true);

    connect(m_grid, &MailGrid::rowClicked, this, &MailForm::lvwMailBoxClick);
    connect(m_grid, &MailGrid::rowDoubleClicked, this, &MailForm::lvwMailBoxDblClick);
    connect(m_grid, &MailGrid::rowActivated, this, &MailForm::openCurrentRow);
    connect(m_okBt, &QPushButton::clicked, this, &MailForm::OkBtClick);
    connect(m_logBt, &QPushButton::clicked, this, &MailForm::LogBtClick);
    connect(m_mailBt[1], &QToolButton::clicked, this, [this] { MailBtClick(1); });
    connect(m_mailBt[2], &QToolButton::clicked, this, [this] { MailBtClick(2); });
    connect(m_retrBt, &QToolButton::clicked, this, [this] {
        // Offline, the run is not started and the marks stay set.
        if (m_engine && !heldForNetwork())
            m_engine->retrieveMarked();
    });
    connect(m_delBt, &QToolButton::clicked, this, &MailForm::DelBtClick);
    connect(m_alcBt, &QToolButton::clicked, this, &MailForm::AlcBtClick);

    // The design's outer size of 8730 by 4710 twips, less the frame; at 15 twips a pixel that
    // gives an inner size of 574 by 284.
    resize(platform::twipsToPixelsX(8730) - kFrameWidthPx, platform::twipsToPixelsY(4710) - kFrameHeightPx);
}

double MailForm::outerWidthTwips() const
{
    return double(width() + kFrameWidthPx) * platform::twipsPerPixelX();
}

double MailForm::outerHeightTwips() const
{
    return double(height() + kFrameHeightPx) * platform::twipsPerPixelY();
}

void MailForm::applyLayoutSize()
{
    // The stored outer size turns back into an inner size; for example, 8730 twips at 15 twips a
    // pixel gives 574. qMax keeps a zero or tiny stored size from giving a width of zero or less.
    const int w = m_options.frmWidth / platform::twipsPerPixelX() - kFrameWidthPx;
    const int h = m_options.frmHeight / platform::twipsPerPixelY() - kFrameHeightPx;
    resize(qMax(1, w), qMax(1, h));
}

void MailForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int tppX = platform::twipsPerPixelX();
    const int tppY = platform::twipsPerPixelY();
    const int outerW = width() + kFrameWidthPx;
    const int outerH = height() + kFrameHeightPx;
    // Below 1500 twips of outer height or 1000 of width, the controls keep their last geometry.
    if (outerH * tppY <= 1500 || outerW * tppX <= 1000)
        return;
    // The grid fills the outer size less 8 and 70 pixels, the OK button sits 3 pixels below it and
    // 18 narrower, and the log button stays 30 pixels from the outer right edge.
    m_grid->setGeometry(m_grid->x(), m_grid->y(), outerW - 8, outerH - 70);
    m_okBt->setGeometry(m_okBt->x(), m_grid->y() + m_grid->height() + 3, m_grid->width() - 18, m_okBt->height());
    m_logBt->move(outerW - 30, m_logBt->y());
}

void MailForm::closeEvent(QCloseEvent *event)
{
    // The close command is removed; a window manager's close hides the list like OK would,
    // and only the shutdown sequence really closes the window.
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The window stays open; during the shutdown sequence the list is not hidden either.
    event->ignore();
    if (!m_inShutdown)
        OkBtClick();
}

void MailForm::keyPressEvent(QKeyEvent *event)
{
    // Only an unmodified Esc hides the list; every other key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OkBtClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MailForm::setRetrBtEnabled(bool on)
{
    m_retrBt->setEnabled(on);
}

void MailForm::setDelBtEnabled(bool on)
{
    m_delBt->setEnabled(on);
}

void MailForm::setAlcBtEnabled(bool on)
{
    m_alcBt->setEnabled(on);
}

void MailForm::setMailBoxEnabled(bool on)
{
    m_grid->setEnabled(on);
}

void MailForm::setBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MailForm::hideMailform()
{
    hide();
}

void MailForm::setEngineCaption(const QString &text)
{
    m_engineCaption = text;
    // The engine's caption is kept on its own so that the notice suffix can be rebuilt onto it at
    // any time.
    setWindowTitle(text + m_notices.captionSuffix());
}

void MailForm::checkFailed(int account, pop3::CheckFailure kind, const QString &detail)
{
    // The name the account had when its session began, not what the store says by now.
    QString name;
    // The name stays empty without an engine or when the table lacks the account, and the notice
    // is still recorded.
    if (m_engine && m_engine->mailTable().hasAccount(account))
        name = m_engine->mailTable().check(account).look.name;
    m_notices.failed(account, name, kind, detail);
    showNotices();
}

void MailForm::checkSucceeded(int account)
{
    // The caption and balloon are redrawn only when succeeded reports a change.
    if (m_notices.succeeded(account))
        showNotices();
}

void MailForm::setNoNetwork(bool noNetwork)
{
    if (m_notices.setNoNetwork(noNetwork))
        showNotices();
}

bool MailForm::heldForNetwork()
{
    // Begun, the run would only fail at the connection with a box; the marks stay for when
    // the network is back, and the user hears why as for a check.
    if (!m_engine || !m_engine->offline())
        return false;
    setNoNetwork(true);
    return true;
}

void MailForm::showNotices()
{
    // Setting the title also runs showRuleNote through the windowTitleChanged connection.
    setWindowTitle(m_engineCaption + m_notices.captionSuffix());
    if (m_mascot)
        m_mascot->sayNotice(m_notices.balloonText());
}

} // namespace mailform
