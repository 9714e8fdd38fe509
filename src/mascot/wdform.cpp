#include "mascot/wdform.h"

namespace mascot {

wdform::wdform(const std::array<QImage, 7> &pic_wd, TwipsScale scale) : m_pictures(pic_wd), m_scale(scale)
{
    setObjectName(QStringLiteral("wdform"));
}

void wdform::ShowHuki(int no, int x, int y)
{
    if (no < 0 || no >= int(m_pictures.size()))
        return;
    m_no = no;
    Picture1.assign(m_pictures[size_t(no)]);
    setGeometry(m_scale.toPixelsX(x), m_scale.toPixelsY(y), Picture1.width(), Picture1.height());
    SetForm();
    flushDrawing();
}

} // namespace mascot
