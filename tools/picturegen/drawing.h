#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <initializer_list>
#include <utility>

namespace picturegen {

// A transparent layer a figure is painted on before it is finished into a picture.
QImage newLayer(int width, int height);

// Antialiased painter on a layer; shapes are drawn in pixel coordinates.
void beginPainter(QPainter &painter, QImage &layer);

// A filled shape with an inner line around it.
void fillShape(QPainter &p, const QPainterPath &shape, const QColor &fill,
               const QColor &lineColor, qreal lineWidth = 1.0);
void fillPlain(QPainter &p, const QPainterPath &shape, const QColor &fill);
// Paints `shade` only where it lies inside `within` (shadows and highlights of a part).
void fillInside(QPainter &p, const QPainterPath &within, const QPainterPath &shade,
                const QColor &colour);
void strokePath(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width = 1.0);

// Pixel-exact details (eyes, mouths, stamps) are written as rows of characters, one
// character a pixel, '.' leaving the pixel as it is.
using PixelKey = std::initializer_list<std::pair<char, QColor>>;
void drawPixels(QPainter &p, QPoint topLeft, std::initializer_list<const char *> rows,
                PixelKey key);

// Turns a painted layer into a finished picture: pixels at least half covered become
// opaque, every other pixel the mask colour, and the silhouette's edge pixels are darkened
// into a crisp outline (tinted by the part's colour, or plain ink), so no edge ever blends
// into the mask colour.
enum class Outline { None, Tinted, Ink };
QImage finishFigure(const QImage &layer, Outline outline = Outline::Tinted);

// Opaque copy of a part of a picture (a piece that is copied onto a frame).
QImage cropPicture(const QImage &picture, const QRect &area);
// Plain pixel copy of `area` of `source` onto `target` at `at`, clipped to both pictures.
void copyBlock(QImage &target, QPoint at, const QImage &source, const QRect &area);

} // namespace picturegen
