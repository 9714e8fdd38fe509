#pragma once
// All of the programs' own texts are Japanese; Qt's standard dialogs and buttons
// ("Cancel", "Look in:", dates) should be as well, whatever the session's locale.

class QCoreApplication;

namespace platform {

// Loads Qt's Japanese translation (when installed) and makes Japanese the default locale.
void useJapaneseUi(QCoreApplication &app);

} // namespace platform
