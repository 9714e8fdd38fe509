#pragma once
// The options editor's windows: fixed size from a twips client size, a title bar with only
// a close box, centred on the primary screen, in the Japanese UI font.

class QWidget;

namespace options {

void setUpFixedWindow(QWidget *window, int clientWidthTwips, int clientHeightTwips);
void centreOnScreen(QWidget *window);

} // namespace options
