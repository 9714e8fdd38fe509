/*
 * Builds the Qt resource paths of the picture set from fixed patterns, putting the picture's
 * number, or the program name and size, into a :/pictures or :/icons path. No function checks its
 * number against any range, so the result is only a path string and may name no resource.
 */
#include "resources/picture_names.h"

namespace pomku::pictures {

QString zapo(int n) { return QStringLiteral(":/pictures/pic_zapo_%1.png").arg(n); }
QString zapo2(int n) { return QStringLiteral(":/pictures/pic_zapo2_%1.png").arg(n); }
QString zapo3(int n) { return QStringLiteral(":/pictures/pic_zapo3_%1.png").arg(n); }
QString balloon(int n) { return QStringLiteral(":/pictures/pic_wd_%1.png").arg(n); }
QString item(int n) { return QStringLiteral(":/pictures/pic_item_%1.png").arg(n); }
QString mail() { return QStringLiteral(":/pictures/pic_mail.png"); }
QString mailButton(int n) { return QStringLiteral(":/pictures/mailbt_%1.png").arg(n); }
QString retrieveButton() { return QStringLiteral(":/pictures/retrbt.png"); }
QString deleteButton() { return QStringLiteral(":/pictures/delbt.png"); }
QString alchemyButton() { return QStringLiteral(":/pictures/alcbt.png"); }
QString attachmentClip() { return QStringLiteral(":/pictures/bound.png"); }

QString programIcon(const QString &program, int size)
{
    // The two arg calls fill %1 and then %2, so programIcon("pomku", 32) gives
    // ":/icons/pomku_32.png".
    return QStringLiteral(":/icons/%1_%2.png").arg(program).arg(size);
}

// Sizes run from smallest to largest, and each one makes a programIcon path.
QList<int> programIconSizes() { return {16, 24, 32, 48, 64, 128, 256}; }

} // namespace pomku::pictures
