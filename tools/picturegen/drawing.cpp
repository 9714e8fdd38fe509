/*
 * Paints figures onto transparent layers and turns them into opaque pictures that use a mask
 * colour for background. A caller takes a layer from newLayer, opens a painter on it with
 * beginPainter, draws with the fill and stroke helpers, ends the painter, and hands the layer to
 * finishFigure, which thresholds coverage and adds the outline. Each drawing helper wraps its work
 * in save/restore, so pen, brush, clip and render hints never leak into the next call. cropPicture
 * and copyBlock then move rectangles of finished pictures pixel by pixel.
 */
#include "drawing.h"

#include "palette.h"

namespace picturegen {

QImage newLayer(int width, int height)
{
    // Painting goes into premultiplied ARGB; finishFigure converts to straight ARGB before it
    // reads colours, so kept pixels are not darkened by their coverage.
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void beginPainter(QPainter &painter, QImage &layer)
{
    painter.begin(&layer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void fillShape(QPainter &p, const QPainterPath &shape, const QColor &fill,
               const QColor &lineColor, qreal lineWidth)
{
    p.save();
    p.setPen(QPen(lineColor, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

void fillPlain(QPainter &p, const QPainterPath &shape, const QColor &fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

void fillInside(QPainter &p, const QPainterPath &within, const QPainterPath &shade,
                const QColor &colour)
{
    p.save();
    // IntersectClip narrows any clip already set instead of replacing it, and restore() drops it
    // again, so the shade can never spill outside `within`.
    p.setClipPath(within, Qt::IntersectClip);
    fillPlain(p, shade, colour);
    p.restore();
}

void strokePath(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void drawPixels(QPainter &p, QPoint topLeft, std::initializer_list<const char *> rows,
                PixelKey key)
{
    p.save();
    // Without antialiasing each 1 x 1 fillRect at integer coordinates covers exactly one pixel in
    // full colour, with no blending into neighbours.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    int y = topLeft.y();
    for (const char *row : rows) {
        int x = topLeft.x();
        for (const char *c = row; *c; ++c, ++x) {
            // Characters that are neither '.' nor ' ' and have no entry in the key are skipped as
            // well. Example: row "..K" at topLeft (3, 5) fills only pixel (5, 5).
            if (*c == '.' || *c == ' ')
                continue;
            for (const auto &[k, colour] : key) {
                if (k == *c) {
                    p.fillRect(QRectF(x, y, 1, 1), colour);
                    break;
                }
            }
        }
        ++y;
    }
    p.restore();
}

namespace {

QColor outlineFor(QRgb figure)
{
    // The edge keeps a hint of the part's own colour so the outline does not look pasted on.
    const QColor c = QColor::fromRgb(figure);
    // 22 % of the part's colour and 78 % of the line colour per channel. For a white part each
    // channel becomes 0.22 + 0.78 times the line's channel.
    const qreal keep = 0.22;
    return QColor::fromRgbF(c.redF() * keep + ink::line.redF() * (1 - keep),
                            c.greenF() * keep + ink::line.greenF() * (1 - keep),
                            c.blueF() * keep + ink::line.blueF() * (1 - keep));
}

} // namespace

QImage finishFigure(const QImage &layer, Outline outline)
{
    // Straight ARGB so the RGB copied into the opaque picture is the painted colour, not one
    // scaled down by alpha.
    const QImage straight = layer.convertToFormat(QImage::Format_ARGB32);
    const int w = straight.width();
    const int h = straight.height();
    QImage opaque(w, h, QImage::Format_RGB32);
    std::vector<bool> figure(size_t(w) * size_t(h), false);
    for (int y = 0; y < h; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(opaque.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Alpha 128 or more counts as figure and keeps its colour; alpha 127 and below becomes
            // the mask colour, so no half-blended edge survives.
            const bool inside = qAlpha(src[x]) >= 128;
            figure[size_t(y) * w + x] = inside;
            dst[x] = inside ? qRgb(qRed(src[x]), qGreen(src[x]), qBlue(src[x])) : ink::mask.rgb();
        }
    }
    if (outline != Outline::None) {
        auto isFigure = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < w && y < h && figure[size_t(y) * w + x];
        };
        QImage result = opaque;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!isFigure(x, y))
                    continue;
                // An edge pixel is a figure pixel with any of its four neighbours outside the
                // figure; pixels on the image border always count as edge because isFigure is
                // false outside. Tests read `figure` and `opaque`, writes go to `result`, so a new
                // outline pixel never turns its neighbours into edges.
                if (!isFigure(x - 1, y) || !isFigure(x + 1, y) || !isFigure(x, y - 1)
                    || !isFigure(x, y + 1))
                    result.setPixel(x, y, outline == Outline::Ink ? ink::line.rgb()
                                                                  : outlineFor(opaque.pixel(x, y)).rgb());
            }
        }
        return result;
    }
    return opaque;
}

QImage cropPicture(const QImage &picture, const QRect &area)
{
    // Parts of `area` that lie outside `picture` stay the mask colour.
    QImage piece(area.size(), QImage::Format_RGB32);
    piece.fill(ink::mask);
    copyBlock(piece, QPoint(0, 0), picture, area);
    return piece;
}

void copyBlock(QImage &target, QPoint at, const QImage &source, const QRect &area)
{
    // Only the source rectangle is clipped here, and each target point is checked on its own.
    // Offsets stay relative to `area`'s top-left, so an area starting at x = -2 puts source column
    // 0 at at.x() + 2.
    const QRect from = area.intersected(source.rect());
    for (int y = from.top(); y <= from.bottom(); ++y) {
        for (int x = from.left(); x <= from.right(); ++x) {
            const QPoint to = at + QPoint(x - area.left(), y - area.top());
            if (target.rect().contains(to))
                target.setPixel(to, source.pixel(x, y));
        }
    }
}

} // namespace picturegen
