#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>

namespace picturegen {

// Small things the character holds or that lie beside it; each is drawn around a point.
void drawLetterPile(QPainter &p, QPointF bottomLeft);      // about 18 x 18
void drawEnvelope(QPainter &p, const QRect &area);           // fills the area exactly
void drawLetterBundle(QPainter &p, QPointF centre, qreal tilt); // about 14 x 10, tied
void drawCreature(QPainter &p, QPointF bottomCentre, bool squashed);
void drawSparkle(QPainter &p, QPointF centre, qreal radius);
void drawGlow(QPainter &p, QPointF centre, qreal radius);
void drawPlate(QPainter &p, QPointF centre, bool full);
void drawSweet(QPainter &p, QPointF centre, int kind);
void drawIceCream(QPainter &p, QPointF scoopCentre);
void drawTub(QPainter &p, QPointF topCentre);
void drawBiscuit(QPainter &p, QPointF centre);
void drawHand(QPainter &p, QPointF centre, qreal radius = 3.2);

} // namespace picturegen
