/*
 * Returns a 9-point font whose family list Qt tries in order, ending with generic sans-serif.
 */
#include "platform/ui_font.h"

#include <QStringList>

namespace platform {

QFont japaneseUiFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("IPAGothic"), QStringLiteral("sans-serif")});
    font.setPointSize(9);
    return font;
}

} // namespace platform
