#pragma once
// bound: the 32x32 attachment picture shown in column 2 of a message with attachments.

#include <QPixmap>

namespace mailform {

QPixmap attachmentClip();

} // namespace mailform
