// The terms the mascot's animation steps are written in.

#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"
#include "mascot/word_balloon.h"
#include "platform/sound.h"


namespace mascot {

// recompute: the letter pile shows while mail is listed.
void zapoform::recompute()
{
    mailOverlay = m_host.newMailCount() != 0 ? 1 : 0;
}

// shape F: a frame with a new outline.
void zapoform::shape(const QImage &frame)
{
    Picture1.assign(frame);
    DeleteRegion();
    SetForm(mailOverlay);
}

// hold F: the frame again without a scan when the outline on the window is already F's with
// the current letter-pile state; otherwise shaped.
void zapoform::hold(const QImage &frame)
{
    if (!outlineIs(frame, mailOverlay)) {
        shape(frame);
        return;
    }
    Picture1.assign(frame);
    setBackground(frame);
    if (mailOverlay == 1)
        letterPile();
}

void zapoform::letterPile()
{
    drawBlock(zapo(4), QSize(18, 20), QPoint(7, 97));
}

// envelope: unseen new mail.
void zapoform::envelope()
{
    if (newMailFlag != 0)
        drawBlock(m_pictures.pic_mail, QSize(19, 13), QPoint(7, 95));
}

void zapoform::face(int n)
{
    drawBlock(zapo(n), QSize(16, 20), QPoint(20, 20));
}

void zapoform::mouth(int y)
{
    drawBlock(zapo(11), QSize(3, 2), QPoint(26, y));
}

// balloon n, d: level with the mascot's top, reaching d twips to its left.
void zapoform::balloon(int n, int d)
{
    m_wd.ShowHuki(n, leftTwips() - d, topTwips());
}

void zapoform::unballoon()
{
    m_wd.Unload();
}

void zapoform::next(int ms, int step)
{
    animStep = qint16(step);
    ActTimer.setInterval(ms);
    ActTimer.start();
}

// idle: the animation is over; animStep keeps its value until the next idle tick. A notice
// of failed checks is said again now that the balloon is free.
void zapoform::idle()
{
    Timer1.start();
    noticeBalloon();
}

void zapoform::sayNotice(const QString &text)
{
    m_notice = text;
    m_noticeRead = false;
    // Words already up are replaced (or taken back); a picture balloon keeps the balloon and
    // the notice follows when the mascot is back at rest.
    if (m_wd.balloonNo() == wdform::kWords)
        unballoon();
    noticeBalloon();
}

void zapoform::noticeBalloon()
{
    // While the mail walk is away from its column the balloon belongs to the walk.
    if (m_notice.isEmpty() || m_noticeRead || m_walking || !isVisible() || m_wd.balloonNo() != -1)
        return;
    m_wd.ShowWords(m_notice, leftTwips() - m_wd.wordsWidthTwips(m_notice) + kWordBalloonOverlapPx * m_scale.x,
                   topTwips());
}

} // namespace mascot

namespace mascot {

// walk n: a walk frame with its own outline.
void zapoform::walk(int n)
{
    Picture1.assign(m_pictures.pic_zapo3[size_t(n)]);
    DeleteRegion();
    SetForm(0);
}

// fit and place: the window takes the frame's size, its right and bottom edges stay on
// zapoRight and zapoBottom.
void zapoform::fitAndPlace()
{
    placeAt(zapoRight, zapoBottom, Picture1.width(), Picture1.height());
}

// gesture n with overlay k.
void zapoform::gesture(const QImage &frame, int overlayNo)
{
    Picture1.assign(frame);
    DeleteRegion();
    SetForm(overlayNo);
}

// controls off / on: AlcBt, "ﾒｰﾙﾁｪｯｸ" and "ｺﾞﾐﾒｰﾙ練成".
void zapoform::controls(bool on)
{
    m_host.setAlcBtEnabled(on);
    menuItem(QStringLiteral("mcheck"))->setEnabled(on);
    menuItem(QStringLiteral("malchemy"))->setEnabled(on);
}

void zapoform::alchemySound()
{
    if (!m_options.alchemySound)
        return;
    if (m_options.alchemySoundPath.isEmpty())
        m_services.sound.beep();
    else
        m_services.sound.playAsync(m_options.alchemySoundPath);
}

// The last step of the event animations: the base frame with the letter pile as the mail
// count says, and the envelope.
void zapoform::restingFrame(bool envelopeWithPile)
{
    recompute();
    Picture1.assign(zapo(0));
    DeleteRegion();
    SetForm(mailOverlay);
    if (!envelopeWithPile || mailOverlay != 0)
        envelope();
}

} // namespace mascot
