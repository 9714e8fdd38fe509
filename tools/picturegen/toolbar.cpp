/*
 * Paints the list window's small button pictures and the attachment clip on 16 x 16 transparent
 * images, using vector paths parsed from text. drawToolbarButton handles each button in one case
 * and reuses envelope for the mail buttons and badgeDigit for the numbered mailers. Painting
 * happens in premultiplied alpha, and each result is converted to plain ARGB32 at the end.
 */
#include "toolbar.h"

#include "drawing.h"
#include "palette.h"
#include "path_text.h"

namespace picturegen {

namespace {

QPainterPath shape(const char *text)
{
    return pathFromText(QString::fromLatin1(text));
}

// Starts fully transparent, so only the drawn shapes are opaque.
QImage transparentPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A closed envelope, pixel-aligned so it stays sharp at 16 x 16.
void envelope(QPainter &p, const QRect &r)
{
    // Antialiasing is turned off inside save and restore, so every fill lands on whole pixels and
    // the caller's hint returns afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, ink::line);
    p.fillRect(r.adjusted(1, 1, -1, -1), ink::paper);
    const int half = r.width() / 2;
    for (int x = 1; x < r.width() - 1; ++x) {
        const int d = std::min(x, r.width() - 1 - x);
        // The flap is a V: d is the distance to the nearer side. For a 13 x 10 envelope half is 6,
        // so column 1 puts the flap line at row 2 and the middle column 6 at row 7.
        const int y = 1 + d * (r.height() - 4) / half;
        p.fillRect(QRect(r.left() + x, r.top() + y, 1, 1), ink::lineSoft);
        if (y > 1)
            p.fillRect(QRect(r.left() + x, r.top() + 1, 1, y - 1), QColor(236, 234, 224));
    }
    p.restore();
}

void badgeDigit(QPainter &p, int digit)
{
    // A round blue badge in the lower right with a white digit.
    p.save();
    p.setPen(QPen(ink::line, 1.0));
    p.setBrush(ink::stampBlue);
    // Half-pixel coordinates put the 1-pixel outline on pixel centres.
    p.drawEllipse(QRectF(8.5, 7.5, 7, 8));
    p.restore();
    const char *one[] = {".w.", "ww.", ".w.", ".w.", "www"};
    const char *two[] = {"ww.", "..w", ".w.", "w..", "www"};
    // Any digit other than 1 draws the second pattern. In each 3 x 5 pattern, 'w' marks a white
    // pixel.
    const char **rows = digit == 1 ? one : two;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (rows[y][x] == 'w')
                p.fillRect(QRect(11 + x, 9 + y, 1, 1), ink::white);
    p.restore();
}

} // namespace

QImage drawToolbarButton(ToolbarButton button)
{
    QImage image = transparentPicture(16);
    QPainter p;
    beginPainter(p, image);
    switch (button) {
    case ToolbarButton::Mailer1:
    case ToolbarButton::Mailer2:
        // Mailer envelopes start at row 2 and leave the lower right for the badge; the Retrieve
        // envelope starts at row 0 so the arrow and tray fit below it.
        envelope(p, QRect(0, 2, 13, 10));
        badgeDigit(p, button == ToolbarButton::Mailer1 ? 1 : 2);
        break;
    case ToolbarButton::Retrieve: {
        envelope(p, QRect(0, 0, 13, 10));
        // A green arrow down into the tray.
        const QPainterPath arrow = shape("M 10 5.5 L 13 5.5 L 13 9.5 L 15.5 9.5 L 11.5 14.5 L 7.5 9.5 L 10 9.5 Z");
        fillShape(p, arrow, ink::green, ink::line, 1.0);
        fillShape(p, shape("M 1.5 13.5 L 7 13.5 L 7 15.5 L 1.5 15.5 Z"), ink::grey, ink::line, 1.0);
        break;
    }
    case ToolbarButton::Delete: {
        // A waste bin with a red cross.
        const QPainterPath bin = shape("M 2.5 4.5 L 11.5 4.5 L 10.5 15.5 L 3.5 15.5 Z");
        fillShape(p, bin, QColor(200, 204, 214), ink::line, 1.0);
        strokePath(p, shape("M 5.5 7 L 5.8 13.5 M 8.5 7 L 8.2 13.5"), QColor(120, 124, 140), 0.9);
        fillShape(p, shape("M 1 2.5 L 13 2.5 L 13 4.5 L 1 4.5 Z"), QColor(160, 164, 178), ink::line, 1.0);
        fillShape(p, shape("M 5.5 1 L 8.5 1 L 8.5 2.5 L 5.5 2.5 Z"), QColor(160, 164, 178), ink::line, 0.8);
        const QPainterPath cross = shape("M 9.5 8.5 L 11 7 L 12.75 8.75 L 14.5 7 L 16 8.5 L 14.25 10.25 "
                                         "L 16 12 L 14.5 13.5 L 12.75 11.75 L 11 13.5 L 9.5 12 L 11.25 10.25 Z");
        fillShape(p, cross, ink::red, ink::line, 0.9);
        break;
    }
    case ToolbarButton::Alchemy: {
        // A round flask with a bubbling green brew and a sparkle.
        const QPainterPath flask = shape("M 6 1.5 L 10 1.5 L 10 6 C 13 7 14.5 9 14.5 11 C 14.5 14 12 15.5 8 15.5 "
                                         "C 4 15.5 1.5 14 1.5 11 C 1.5 9 3 7 6 6 Z");
        fillShape(p, flask, QColor(220, 240, 250), ink::line, 1.0);
        // The brew is clipped to the flask outline, then a darker band covers its lowest rows.
        fillInside(p, flask, shape("M 0 10 C 4 9 12 11 16 9.5 L 16 16 L 0 16 Z"), ink::creature);
        fillInside(p, flask, shape("M 0 13.5 L 16 13.5 L 16 16 L 0 16 Z"), ink::creatureShade);
        fillShape(p, shape("M 5.5 0.5 L 10.5 0.5 L 10.5 2.5 L 5.5 2.5 Z"), ink::wood, ink::line, 0.9);
        QPainterPath bubble;
        bubble.addEllipse(QPointF(6.5, 12), 1.1, 1.1);
        bubble.addEllipse(QPointF(9.5, 10.8), 0.8, 0.8);
        fillPlain(p, bubble, ink::white);
        const QPainterPath sparkle = shape("M 13 0.5 Q 13.4 2.6 15.5 3 Q 13.4 3.4 13 5.5 Q 12.6 3.4 10.5 3 "
                                           "Q 12.6 2.6 13 0.5 Z");
        fillShape(p, sparkle, ink::glow, ink::glowDeep, 0.6);
        break;
    }
    }
    p.end();
    // Converts from the premultiplied painting format to non-premultiplied ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawAttachmentClip()
{
    // Drawn at the size the list shows it, one row high, upright with its straight runs on
    // pixel centres so the wire stays sharp unscaled.
    QImage image = transparentPicture(16);
    QPainter p;
    beginPainter(p, image);
    // A paper clip: one wire bent into two loops.
    const QPainterPath wire = shape("M 6.5 5 L 6.5 11 C 6.5 11.83 7.17 12.5 8 12.5 C 8.83 12.5 9.5 11.83 9.5 11 "
                                    "L 9.5 3.5 C 9.5 2.12 8.38 1 7 1 C 5.62 1 4.5 2.12 4.5 3.5 "
                                    "L 4.5 11.5 C 4.5 13.43 6.07 15 8 15 C 9.93 15 11.5 13.43 11.5 11.5 L 11.5 5");
    // The 1.5-wide stroke follows runs placed at x = 4.5, 6.5, 9.5 and 11.5.
    strokePath(p, wire, ink::line, 1.5);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace picturegen
