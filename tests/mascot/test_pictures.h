#pragma once
// Small pictures made for the tests, at the design's sizes: every frame has the mask colour
// in its top-left corner and its own outline and colour, every piece its own colour, so a
// pixel of the window's drawing tells which picture put it there.

#include "mascot/mascot_pictures.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>

#include <gtest/gtest.h>

namespace testpics {

constexpr QRgb kMask = 0xFFFF0080; // RGB(255, 0, 128)

// The colour a test picture is filled with.
QRgb frameColour(int n);        // pic_zapo(n), whole frames
QRgb pieceColour(int n);        // pic_zapo(n), pieces
QRgb zapo2Colour(int n);        // pic_zapo2(n)
QRgb zapo3Colour(int n);        // pic_zapo3(n)
constexpr QRgb kMailColour = 0xFF102030;

// A whole frame w x h: mask background and a figure whose width depends on `variant`.
QImage frame(int w, int h, QRgb colour, int variant);

mascot::MascotPictures pictures();

// Where a piece shows on a 77 x 124 frame (a pixel no other piece covers).
constexpr QPoint kFaceSpot(22, 22);
constexpr QPoint kBodySpot(40, 80);
constexpr QPoint kEnvelopeSpot(16, 100);
constexpr QPoint kPileSpot(15, 112);
constexpr QPoint kHairSpot(35, 50);
constexpr QPoint kMouthSpot(27, 35);

// The non-mask pixels of an image (mask colour = its top-left pixel), one pixel at a time.
QRegion nonMaskPixels(const QImage &image);
// The same pixels, however the two regions are cut into rectangles.
::testing::AssertionResult sameArea(const QRegion &actual, const QRegion &expected);

// The frame with a block of `source` copied to `at`, as the outline sees it.
QImage withBlock(const QImage &frame, const QImage &source, QSize block, QPoint at);

} // namespace testpics
