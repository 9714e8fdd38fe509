#include "mailform/attach_clip.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

namespace mailform {

QPixmap attachmentClip()
{
    // The picture set's clip when the program carries it; otherwise the same clip drawn here.
    const QString resource = QStringLiteral(":/pictures/bound.png");
    if (QFile::exists(resource)) {
        QPixmap picture(resource);
        if (!picture.isNull())
            return picture;
    }
    QPixmap clip(32, 32);
    clip.fill(Qt::transparent);
    QPainter p(&clip);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath wire;
    // A paper clip: three nested U-turns of one wire, leaning right.
    wire.moveTo(20, 9);
    wire.lineTo(20, 24);
    wire.arcTo(12, 20, 8, 8, 0, -180);
    wire.lineTo(12, 7);
    wire.arcTo(12, 2, 11, 11, 180, -180);
    wire.lineTo(23, 25);
    wire.arcTo(9, 18, 14, 12, 0, -180);
    wire.lineTo(9, 12);
    p.translate(16, 16);
    p.rotate(20);
    p.translate(-16, -16);
    p.setPen(QPen(QColor(40, 40, 60), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wire);
    p.setPen(QPen(QColor(170, 180, 200), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wire);
    return clip;
}

} // namespace mailform
