#include "balloons.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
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
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"));
    if (id < 0)
        return false;
    balloonFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    return !balloonFamily.isEmpty();
}

QImage drawWordBalloon(QSize size, const QStringList &lines)
{
    QImage layer = newLayer(size.width(), size.height());
    QPainter p;
    beginPainter(p, layer);
    fillPlain(p, balloonShape(size), ink::white);
    p.end();
    QImage balloon = finishFigure(layer, Outline::Ink);

    // The words: black, hinted, centred in the body in one or two lines.
    const int bodyW = size.width() - 3;
    QFont font(balloonFamily);
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    // Long lines are set a little tighter so they keep clear of the outline.
    auto widest = [&](const QFont &f) {
        int w = 0;
        for (const auto &line : lines)
            w = std::max(w, QFontMetrics(f).horizontalAdvance(line));
        return w;
    };
    for (qreal spacing = 0; widest(font) > bodyW - 6 && spacing > -1.01; spacing -= 0.25)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QFontMetrics metrics(font);
    const int bodyH = size.height() - (size.height() > 24 ? 5 : 4);
    const int lineHeight = 11;
    const int top = (bodyH - lineHeight * int(lines.size())) / 2;
    p.begin(&balloon);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        const int x = (bodyW - width + 1) / 2;
        const QRect box(x, top + i * lineHeight, width + 2, lineHeight);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    p.end();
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
