#pragma once
// wdform: the speech balloon. One shaped window showing one of seven balloon pictures, up and
// to the left of the mascot; hidden by unloading it.

#include "mascot/shaped_form.h"
#include "mascot/twips_scale.h"

#include <QImage>

#include <array>

namespace mascot {

class wdform : public ShapedForm {
    Q_OBJECT
public:
    wdform(const std::array<QImage, 7> &pic_wd, TwipsScale scale);

    // Balloon `no` (0..6) with its top-left corner at (x, y) twips. Placed before it is shown,
    // so it never appears anywhere else; a balloon already up is replaced in place.
    void ShowHuki(int no, int x, int y);
    // The balloon shown, or -1 when the form is unloaded.
    int balloonNo() const { return isLoaded() ? m_no : -1; }

private:
    const std::array<QImage, 7> &m_pictures;
    TwipsScale m_scale;
    int m_no = -1;
};

} // namespace mascot
