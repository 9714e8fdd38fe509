/*
 * Shows the speech balloon in one shaped window: either a fixed picture chosen by number, or a
 * balloon of words drawn from text and kept until the text changes. Both go through showPicture,
 * which loads the picture, places the window, cuts its outline and repaints at once.
 */
#include "mascot/wdform.h"

#include "mascot/word_balloon.h"

#include <QMouseEvent>

namespace mascot {

wdform::wdform(const std::array<QImage, 7> &pic_wd, TwipsScale scale) : m_pictures(pic_wd), m_scale(scale)
{
    setObjectName(QStringLiteral("wdform"));
}

void wdform::ShowHuki(int no, int x, int y)
{
    if (no < 0 || no >= int(m_pictures.size()))
        return;
    m_no = no;
    showPicture(m_pictures[size_t(no)], x, y);
}

void wdform::ShowWords(const QString &text, int x, int y)
{
    if (text.isEmpty())
        return;
    // The drawn picture is reused while the text stays the same; a null picture forces a redraw.
    if (text != m_words || m_wordsPicture.isNull()) {
        m_words = text;
        m_wordsPicture = drawWordBalloon(text);
    }
    m_no = kWords;
    showPicture(m_wordsPicture, x, y);
}

int wdform::wordsWidthTwips(const QString &text) const
{
    // A matching text reuses the cached picture; any other text is drawn only to be measured.
    // Pixels times twipsPerPixelX: a 100 px balloon at 15 gives 1500 twips.
    const int px = text == m_words && !m_wordsPicture.isNull() ? m_wordsPicture.width() : drawWordBalloon(text).width();
    return px * m_scale.x;
}

void wdform::showPicture(const QImage &picture, int x, int y)
{
    Picture1.assign(picture);
    // Placed before SetForm, so the window shows at its new place.
    setGeometry(m_scale.toPixelsX(x), m_scale.toPixelsY(y), Picture1.width(), Picture1.height());
    SetForm();
    flushDrawing();
}

void wdform::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    ShapedForm::mousePressEvent(event);
}

} // namespace mascot
