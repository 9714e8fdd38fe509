#pragma once

// Resource paths of the picture set (resources/pomku.qrc, drawn by tools/picturegen).
//
//   :/pictures/pic_zapo_<n>.png    mascot frames and pieces, n = 0..6, 8..14 (no 7)
//   :/pictures/pic_zapo2_<n>.png   talking face, alchemy gestures and overlays, n = 0..7
//   :/pictures/pic_zapo3_<n>.png   walk frames, n = 0..6
//   :/pictures/pic_mail.png        new-mail envelope
//   :/pictures/pic_wd_<n>.png      speech balloons, n = 0..6
//   :/pictures/pic_item_<n>.png    seasonal items, n = month - 1 = 0..11
//   :/pictures/mailbt_1.png, mailbt_2.png, retrbt.png, delbt.png, alcbt.png
//                                  16 x 16 pictures of the list window's 20 x 20 buttons
//   :/pictures/bound.png           32 x 32 attachment clip of the list
//   :/icons/pomku_<size>.png, :/icons/pomkuopt_<size>.png
//                                  program icons, size = 16, 24, 32, 48, 64, 128, 256
//
// Mascot, balloon and item pictures are opaque; the mask colour below marks their
// transparent parts and sits in the top-left pixel of every whole frame. Buttons, the clip
// and the icons use real alpha transparency instead, because ordinary widgets show them.

#include <QList>
#include <QtGlobal>
#include <QString>

namespace pomku::pictures {

inline constexpr quint32 maskColour = 0xffff0080; // QRgb of RGB(255, 0, 128)

QString zapo(int n);
QString zapo2(int n);
QString zapo3(int n);
QString balloon(int n);
QString item(int n);
QString mail();
QString mailButton(int n); // n = 1 or 2
QString retrieveButton();
QString deleteButton();
QString alchemyButton();
QString attachmentClip();
QString programIcon(const QString &program, int size); // program = "pomku" or "pomkuopt"
QList<int> programIconSizes();

} // namespace pomku::pictures
