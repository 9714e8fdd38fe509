/*
 * Holds the shared named colours as C++17 inline variables, so every file that includes this
 * header uses the same QColor objects. Colours come in families: each ...Shade entry is lower in
 * every channel than its base, each ...Light entry is higher, and hair, coat and bag add middle
 * tones between them. Every colour is built from three components, so each is fully opaque.
 */
#pragma once

#include <QColor>

// The one palette of the picture set. Every picture takes its colours from here so the
// character looks the same in every frame. None of them is near the mask colour.
namespace picturegen::ink {

// No other entry here combines red 255 with green 0.
inline const QColor mask{255, 0, 128};

inline const QColor line{43, 27, 47};         // outline and darkest detail
inline const QColor lineSoft{92, 58, 70};     // inner lines on light parts

inline const QColor skin{255, 224, 198};
inline const QColor skinShade{244, 190, 160};
inline const QColor blush{248, 168, 150};
inline const QColor mouth{196, 72, 72};
inline const QColor tongue{240, 128, 118};

// The four hair tones run dark to light as hairShade, hairBack, hair, hairLight, each higher in
// every channel than the one before.
inline const QColor hair{214, 116, 58};
inline const QColor hairShade{168, 78, 40};
inline const QColor hairBack{196, 100, 52};
inline const QColor hairLight{246, 170, 104};

inline const QColor iris{40, 140, 132};
inline const QColor irisLight{110, 214, 192};
inline const QColor pupil{26, 52, 64};
inline const QColor white{255, 255, 255};

// coatShade, coatBody, coat and coatLight likewise rise channel by channel; cuff and cuffShade
// form a separate light pair.
inline const QColor coat{52, 72, 132};
inline const QColor coatShade{36, 50, 98};
inline const QColor coatBody{44, 62, 116};
inline const QColor coatLight{78, 104, 170};
inline const QColor cuff{240, 232, 210};
inline const QColor cuffShade{200, 188, 160};

inline const QColor scarf{244, 186, 52};
inline const QColor scarfShade{204, 138, 30};

inline const QColor brass{232, 188, 80};
inline const QColor brassShade{170, 122, 42};
inline const QColor lens{140, 226, 240};
inline const QColor lensShade{70, 160, 190};
inline const QColor strap{110, 62, 34};

inline const QColor trousers{58, 48, 74};
inline const QColor boot{126, 72, 40};
inline const QColor bootShade{90, 48, 26};

// bagShade, bag and bagLight follow the same dark-to-light order.
inline const QColor bag{190, 124, 66};
inline const QColor bagShade{146, 88, 44};
inline const QColor bagLight{222, 162, 98};

inline const QColor paper{252, 252, 246};
inline const QColor paperShade{214, 212, 200};
inline const QColor stampRed{214, 64, 56};
inline const QColor stampBlue{70, 120, 206};
inline const QColor sealRed{200, 40, 48};

inline const QColor creature{168, 222, 120};
inline const QColor creatureShade{112, 176, 80};
// glowDeep is the darker of the two glow tones in every channel.
inline const QColor glow{255, 246, 170};
inline const QColor glowDeep{250, 210, 90};

inline const QColor heart{226, 44, 58};
inline const QColor heartLight{255, 140, 140};

inline const QColor wood{196, 140, 84};
inline const QColor woodShade{146, 96, 52};
inline const QColor red{212, 50, 44};
inline const QColor redShade{158, 30, 30};
inline const QColor green{70, 160, 70};
inline const QColor greenShade{40, 110, 50};
inline const QColor orange{246, 148, 40};
inline const QColor orangeShade{200, 100, 20};
inline const QColor gold{246, 206, 70};
inline const QColor grey{150, 150, 160};

} // namespace picturegen::ink
