#include "mascot/word_balloon.h"

#include "platform/ui_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace mascot {
namespace {

const QRgb kMask = qRgb(255, 0, 255);
constexpr int kPaddingPx = 6;
constexpr int kTailPx = 10;   // how far the tail reaches below the body
constexpr int kRadiusPx = 7;

} // namespace

QImage drawWordBalloon(const QString &text)
{
    const QFont font = platform::japaneseUiFont();
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(u'\n');
    int textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const int bodyWidth = textWidth + 2 * kPaddingPx;
    const int bodyHeight = int(lines.size()) * metrics.lineSpacing() + 2 * kPaddingPx;
    QImage image(bodyWidth + kTailPx, bodyHeight + kTailPx, QImage::Format_RGB32);
    image.fill(kMask);

    QPainter painter(&image);
    // No smoothing: a blended edge pixel would neither be the mask nor the balloon.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, bodyWidth - 1, bodyHeight - 1), kRadiusPx, kRadiusPx);
    QPainterPath tail;
    // A wedge from the lower edge, its tip down and to the right, at the mascot's head.
    tail.moveTo(bodyWidth - kRadiusPx - 20, bodyHeight - 1.5);
    tail.lineTo(bodyWidth + kTailPx / 2, bodyHeight + kTailPx - 1);
    tail.lineTo(bodyWidth - kRadiusPx - 4, bodyHeight - 1.5);
    const QPainterPath outline = body.united(tail);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    painter.setPen(Qt::black);
    painter.setFont(font);
    int y = kPaddingPx + metrics.ascent();
    for (const QString &line : lines) {
        painter.drawText(kPaddingPx, y, line);
        y += metrics.lineSpacing();
    }
    painter.end();
    image.setPixel(0, 0, kMask);
    return image;
}

} // namespace mascot
