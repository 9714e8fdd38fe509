#pragma once

#include <QImage>

namespace picturegen {

// Pictures of the list window's 20 x 20 picture buttons: 16 x 16 with real transparency,
// so the button's own face and its disabled look show around them.
enum class ToolbarButton { Mailer1, Mailer2, Retrieve, Delete, Alchemy };
QImage drawToolbarButton(ToolbarButton button);

// The attachment clip shown in the list's picture column: 32 x 32 with transparency.
QImage drawAttachmentClip();

} // namespace picturegen
