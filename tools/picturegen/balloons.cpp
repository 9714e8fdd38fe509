#include "balloons.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QPainter>

namespace picturegen {

namespace {

QString balloonFamily;

QPainterPath balloonShape(QSize size)
{
    // Body in the upper left, tail from its lower edge to the bottom-right corner.
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal bodyW = w - 2.5;
    const qreal bodyH = h - (h > 24 ? 4.5 : 4.0);
    const qreal r = std::min(bodyH / 2.2, 8.0);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, bodyW, bodyH), r, r);
    QPainterPath tail;
    tail.moveTo(bodyW - r - 6, bodyH - 2);
    tail.quadTo(bodyW - 4, bodyH + 1, w, h);
    tail.quadTo(bodyW - 3, bodyH - 3, bodyW - 3, bodyH - r * 0.7);
    tail.closeSubpath();
    return body.united(tail);
}

} // namespace

bool loadBalloonFont()
{
    // Misaki Gothic: a Japanese face drawn on an 8 x 8 pixel grid (7 x 7 of ink), so kanji and
    // kana stay legible in balloons a few dozen pixels wide.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/misaki/misaki_gothic.ttf"));
    if (id < 0)
        return false;
    balloonFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    return !balloonFamily.isEmpty();
}

namespace {

// One line of lettering as whole pixels: the font's own dots, no smoothing, cut to its ink.
QImage letterLine(const QString &text)
{
    QFont font(balloonFamily);
    font.setPixelSize(8);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(2, 2 + metrics.ascent(), text);
    p.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) >= 128)
                ink |= QRect(x, y, 1, 1);
    return canvas.copy(ink);
}

} // namespace

QImage drawWordBalloon(QSize size, const QStringList &lines)
{
    QImage layer = newLayer(size.width(), size.height());
    QPainter p;
    beginPainter(p, layer);
    fillPlain(p, balloonShape(size), ink::white);
    p.end();
    QImage balloon = finishFigure(layer, Outline::Ink);

    // The words: black dots centred on the body's white, lines two pixels apart. Their place
    // is whole pixels, so what the font drew is what the balloon shows.
    QList<QImage> inked;
    int blockHeight = 0;
    for (const QString &line : lines) {
        inked << letterLine(line);
        blockHeight += inked.last().height();
    }
    constexpr int kLineGap = 2;
    blockHeight += kLineGap * int(lines.size() - 1);
    const int bodyW = size.width() - 3;
    const int bodyH = size.height() - (size.height() > 24 ? 5 : 4);
    int y = (bodyH - blockHeight + 1) / 2;
    for (const QImage &line : inked) {
        const int x = (bodyW - line.width() + 1) / 2;
        for (int ly = 0; ly < line.height(); ++ly)
            for (int lx = 0; lx < line.width(); ++lx)
                if (qAlpha(line.pixel(lx, ly)) >= 128)
                    balloon.setPixel(x + lx, y + ly, qRgb(0, 0, 0));
        y += line.height() + kLineGap;
    }
    return balloon;
}

QImage drawHeartBalloon()
{
    QImage layer = newLayer(19, 20);
    QPainter p;
    beginPainter(p, layer);
    const QPainterPath heart = pathFromText(QStringLiteral(
        "M 9.5 18.6 C 6 15.5 0.6 11.5 0.6 6.2 C 0.6 2.8 3 0.8 5.4 0.8 C 7.3 0.8 8.7 1.9 9.5 3.6 "
        "C 10.3 1.9 11.7 0.8 13.6 0.8 C 16 0.8 18.4 2.8 18.4 6.2 C 18.4 11.5 13 15.5 9.5 18.6 Z"));
    fillPlain(p, heart, ink::heart);
    fillInside(p, heart, pathFromText(QStringLiteral("M 0 12 C 6 16 13 16 19 12 L 19 20 L 0 20 Z")),
               QColor(190, 30, 46));
    QPainterPath shine;
    shine.addEllipse(QPointF(5.2, 5.0), 2.0, 1.5);
    fillPlain(p, shine, ink::heartLight);
    QPainterPath dot;
    dot.addEllipse(QPointF(4.6, 4.4), 0.9, 0.7);
    fillPlain(p, dot, ink::white);
    p.end();
    return finishFigure(layer, Outline::Tinted);
}

} // namespace picturegen
