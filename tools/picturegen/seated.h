#pragma once

#include "head.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace picturegen {

// The seated character: 77 x 124, the head's face area at (20, 20).
inline constexpr QSize seatedSize{77, 124};
inline constexpr QPoint seatedFaceOrigin{20, 20};

// What the arms do in a seated frame.
enum class SeatedArms {
    Lap,          // hands resting in the lap
    Hair,         // right hand pinching the long side lock
    HairTwirl,    // the lock wound round a finger (the hand detail)
    Plate,        // a plate of sweets held in front
    PlateEat,     // one sweet lifted to the mouth
    IceCream,     // an ice cream cone at the mouth
    Tub,          // a tub of biscuits on the lap
    TubEat,       // a biscuit lifted from the tub
    Clap,         // palms pressed together in front of the chest
    ClapGlow,     // the same, with the light of the alchemy between the palms
    HandsDown,    // leaning forward, both hands on the ground in front
};

// What lies in front of the character, in the lap or on the ground.
enum class SeatedThing {
    None,
    LetterPile,   // letters in the lap (the letter-pile overlay)
    Envelope,     // the new-mail envelope on top of the letters
    PileGround,   // the letters put down in front, ready for the alchemy
    Creature,     // the little creature made from junk mail
    CreatureHand, // the creature with a hand on it
    Sparkles,     // the creature gone, only light left
};

struct SeatedPose
{
    SeatedArms arms = SeatedArms::Lap;
    Face face = Face::Open;
    HeadTurn turn = HeadTurn::Front;
    SeatedThing thing = SeatedThing::None;
};

// Draws and finishes one seated picture.
QImage drawSeated(const SeatedPose &pose);

} // namespace picturegen
