#pragma once
// An HTML body as the plain text the viewer shows: tags removed, block ends and <br> as line
// breaks, script, style and comments dropped, character references resolved.

#include <QString>

namespace decode {

// Linear in the size of `html`; never fails. Unknown named references stay as written.
QString htmlToText(QStringView html);

} // namespace decode
