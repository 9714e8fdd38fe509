/*
 * Builds the ordered list of pictures that main writes out. Each add function appends Picture
 * records of resource-relative path, kind and image for one group. buildPictureSet calls them in a
 * fixed order, which becomes the order of the written files and of the qrc entries. Seated
 * pictures are drawn whole and then cut with cropPicture, so face pieces and overlays share the
 * coordinates of the whole base frame. Walking frames, balloons, monthly items, toolbar buttons
 * and program icons come straight from their draw functions.
 */
#include "picture_set.h"

#include "balloons.h"
#include "drawing.h"
#include "icons.h"
#include "items.h"
#include "palette.h"
#include "seated.h"
#include "toolbar.h"
#include "walking.h"

namespace picturegen {

namespace {

// zapo(3) gives "pictures/pic_zapo_3.png"; zapo2 names a second numbered series the same way.
QString zapo(int n) { return QStringLiteral("pictures/pic_zapo_%1.png").arg(n); }
QString zapo2(int n) { return QStringLiteral("pictures/pic_zapo2_%1.png").arg(n); }

QImage mouthSpot()
{
    // Drops the closed mouth of the eating frames open by a pixel, red inside: the chewing
    // motion, seen at a glance as the two alternate.
    QImage spot(3, 2, QImage::Format_RGB32);
    const QRgb k = ink::line.rgb(), m = ink::mouth.rgb();
    // Top row is three mouth-coloured pixels and bottom row three outline pixels.
    const QRgb rows[2][3] = {{m, m, m}, {k, k, k}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            spot.setPixel(x, y, rows[y][x]);
    return spot;
}

void addSeated(QList<Picture> &set)
{
    // Every face piece is cut from this one rectangle, so each covers exactly the face area of the
    // base frame written as zapo(0).
    const QRect face = faceArea(seatedFaceOrigin);
    // thing and turn default to None and Front, so most calls name only arms and face.
    auto seated = [](SeatedArms arms, Face f, SeatedThing thing = SeatedThing::None,
                     HeadTurn turn = HeadTurn::Front) {
        return drawSeated(SeatedPose{arms, f, turn, thing});
    };
    // The Shut, Yawn, Asleep, Aside and Talk pieces redraw this same Lap pose with another face,
    // so only the cropped face differs.
    const QImage base = seated(SeatedArms::Lap, Face::Open);
    set.append({zapo(0), PictureKind::WholeFrame, base});
    set.append({zapo(1), PictureKind::Piece, cropPicture(seated(SeatedArms::Lap, Face::Shut), face)});
    set.append({zapo(2), PictureKind::Piece, cropPicture(seated(SeatedArms::Lap, Face::Yawn), face)});
    set.append({zapo(3), PictureKind::Piece, cropPicture(seated(SeatedArms::Lap, Face::Asleep), face)});
    // The pile picture is 20 x 18; the mascot copies an 18 x 20 block of it to (7, 97).
    set.append({zapo(4), PictureKind::Overlay,
                cropPicture(seated(SeatedArms::Lap, Face::Open, SeatedThing::LetterPile), QRect(7, 97, 20, 18))});
    set.append({zapo(5), PictureKind::WholeFrame, seated(SeatedArms::Hair, Face::Aside)});
    // Only a 14 x 14 block at (28, 42) of the twirling pose is kept.
    set.append({zapo(6), PictureKind::Piece,
                cropPicture(seated(SeatedArms::HairTwirl, Face::Aside), QRect(28, 42, 14, 14))});
    set.append({zapo(8), PictureKind::Piece, cropPicture(seated(SeatedArms::Lap, Face::Aside), face)});
    set.append({zapo(9), PictureKind::WholeFrame, seated(SeatedArms::Plate, Face::Happy)});
    set.append({zapo(10), PictureKind::WholeFrame, seated(SeatedArms::PlateEat, Face::Munch)});
    // Not a crop: the small block from mouthSpot is stored as a piece on its own.
    set.append({zapo(11), PictureKind::Piece, mouthSpot()});
    set.append({zapo(12), PictureKind::WholeFrame, seated(SeatedArms::IceCream, Face::Happy)});
    set.append({zapo(13), PictureKind::WholeFrame, seated(SeatedArms::Tub, Face::Open)});
    set.append({zapo(14), PictureKind::WholeFrame, seated(SeatedArms::TubEat, Face::Munch)});
    // The envelope drawing is cut to a 19 x 13 block at (7, 95).
    set.append({QStringLiteral("pictures/pic_mail.png"), PictureKind::Piece,
                cropPicture(seated(SeatedArms::Lap, Face::Open, SeatedThing::Envelope), QRect(7, 95, 19, 13))});

    set.append({zapo2(0), PictureKind::Piece, cropPicture(seated(SeatedArms::Lap, Face::Talk), face)});
    set.append({zapo2(1), PictureKind::WholeFrame, seated(SeatedArms::Clap, Face::Focus, SeatedThing::PileGround)});
    set.append({zapo2(2), PictureKind::WholeFrame, seated(SeatedArms::ClapGlow, Face::Focus)});
    set.append({zapo2(3), PictureKind::WholeFrame,
                seated(SeatedArms::HandsDown, Face::Open, SeatedThing::PileGround)});
    set.append({zapo2(4), PictureKind::WholeFrame,
                seated(SeatedArms::HandsDown, Face::Happy, SeatedThing::PileGround, HeadTurn::Right)});
    // One rectangle for all three overlays, so the creature, creature-in-hand and sparkle blocks
    // cover the same 19 x 24 area at (7, 92).
    const QRect overlay(7, 92, 19, 24);
    set.append({zapo2(5), PictureKind::Overlay,
                cropPicture(seated(SeatedArms::Clap, Face::Focus, SeatedThing::Creature), overlay)});
    set.append({zapo2(6), PictureKind::Overlay,
                cropPicture(seated(SeatedArms::HandsDown, Face::Open, SeatedThing::CreatureHand), overlay)});
    set.append({zapo2(7), PictureKind::Overlay,
                cropPicture(seated(SeatedArms::HandsDown, Face::Open, SeatedThing::Sparkles), overlay)});
}

void addWalk(QList<Picture> &set)
{
    // Each frame is written whole as pic_zapo3_n.png. Fields not named in the designated
    // initializer keep WalkPose's defaults, as stance and turn do in frame 0.
    auto walk = [&](int n, const WalkPose &pose) {
        set.append({QStringLiteral("pictures/pic_zapo3_%1.png").arg(n), PictureKind::WholeFrame, drawWalker(pose)});
    };
    // Standing, facing the viewer.
    walk(0, {.width = 44, .height = 152, .facingViewer = true, .bodyX = 21.5, .faceOrigin = {14, 20}});
    // Turned right, then a step and a stride to the right.
    walk(1, {.width = 44, .height = 152, .stance = Stance::Stand, .bodyX = 22, .faceOrigin = {13, 20},
             .turn = HeadTurn::Right});
    // Width grows with the pose: 44 standing, 56 stepping and 71 striding. For the right-facing
    // frames, bodyX minus faceOrigin.x stays 9 (22 - 13, 29 - 20, 36 - 27).
    walk(2, {.width = 56, .height = 152, .stance = Stance::Step, .bodyX = 29, .faceOrigin = {20, 20},
             .turn = HeadTurn::Right});
    // Stride frames are 150 high rather than 152.
    walk(3, {.width = 71, .height = 150, .stance = Stance::Stride, .bodyX = 36, .faceOrigin = {27, 20},
             .turn = HeadTurn::Right});
    // Facing left with the letters; the last frame of the walk takes the talking face at (13, 20).
    walk(4, {.width = 48, .height = 152, .facingLeft = true, .stance = Stance::Stand, .letters = true,
             .bodyX = 24, .faceOrigin = {13, 20}, .turn = HeadTurn::Front});
    walk(5, {.width = 56, .height = 152, .facingLeft = true, .stance = Stance::Step, .letters = true,
             .bodyX = 27, .faceOrigin = {21, 20}, .turn = HeadTurn::Left});
    walk(6, {.width = 71, .height = 150, .facingLeft = true, .stance = Stance::Stride, .letters = true,
             .bodyX = 35, .faceOrigin = {29, 20}, .turn = HeadTurn::Left});
}

void addBalloons(QList<Picture> &set)
{
    // Frames become pic_wd_0 to pic_wd_6. Word balloons take a pair of numbers and a list of one
    // or two strings, and index 6 is the heart balloon with no text.
    auto balloon = [&](int n, const QImage &image) {
        set.append({QStringLiteral("pictures/pic_wd_%1.png").arg(n), PictureKind::WholeFrame, image});
    };
    balloon(0, drawWordBalloon({50, 32}, {QStringLiteral("メールが"), QStringLiteral("届いたぜ")}));
    balloon(1, drawWordBalloon({35, 20}, {QStringLiteral("ふわぁ")}));
    balloon(2, drawWordBalloon({35, 20}, {QStringLiteral("ZZZ‥")}));
    balloon(3, drawWordBalloon({62, 32}, {QStringLiteral("ゴミメールを"), QStringLiteral("練成するな")}));
    balloon(4, drawWordBalloon({62, 32}, {QStringLiteral("選択メールを"), QStringLiteral("練成するぜ")}));
    balloon(5, drawWordBalloon({62, 32}, {QStringLiteral("ポムクを使って"), QStringLiteral("練成するな")}));
    balloon(6, drawHeartBalloon());
}

void addItems(QList<Picture> &set)
{
    // month runs 0 to 11, which is already the zero-based index drawItem expects, so pic_item_0
    // holds the first month's item.
    for (int month = 0; month < 12; ++month)
        set.append({QStringLiteral("pictures/pic_item_%1.png").arg(month), PictureKind::WholeFrame, drawItem(month)});
}

void addListWindowPictures(QList<Picture> &set)
{
    set.append({QStringLiteral("pictures/mailbt_1.png"), PictureKind::Button,
                drawToolbarButton(ToolbarButton::Mailer1)});
    set.append({QStringLiteral("pictures/mailbt_2.png"), PictureKind::Button,
                drawToolbarButton(ToolbarButton::Mailer2)});
    set.append({QStringLiteral("pictures/retrbt.png"), PictureKind::Button, drawToolbarButton(ToolbarButton::Retrieve)});
    set.append({QStringLiteral("pictures/delbt.png"), PictureKind::Button, drawToolbarButton(ToolbarButton::Delete)});
    set.append({QStringLiteral("pictures/alcbt.png"), PictureKind::Button, drawToolbarButton(ToolbarButton::Alchemy)});
    // The clip picture is filed as a Button, like the five toolbar buttons.
    set.append({QStringLiteral("pictures/bound.png"), PictureKind::Button, drawAttachmentClip()});
}

void addIcons(QList<Picture> &set)
{
    // Two variants times seven sizes give 14 icons, plain ones first; options true with size 48
    // gives "icons/pomkuopt_48.png".
    for (bool options : {false, true})
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            set.append({QStringLiteral("icons/%1_%2.png").arg(options ? u"pomkuopt" : u"pomku").arg(size),
                        PictureKind::Icon, drawProgramIcon(size, options)});
}

} // namespace

// Appends 23 seated, 7 walking, 7 balloon, 12 item, 6 list-window and 14 icon pictures, 69 in all,
// in that order.
QList<Picture> buildPictureSet()
{
    QList<Picture> set;
    addSeated(set);
    addWalk(set);
    addBalloons(set);
    addItems(set);
    addListWindowPictures(set);
    addIcons(set);
    return set;
}

} // namespace picturegen
