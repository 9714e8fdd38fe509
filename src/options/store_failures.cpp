/*
 * Routes the settings store's write failures to a message box naming the failed path.
 */
#include "options/store_failures.h"

#include "platform/dialogs.h"
#include "settings/settings_store.h"

namespace options {

void reportStoreWriteFailures(platform::Dialogs &dialogs)
{
    // `dialogs` is captured by reference, so it must outlive every later store write.
    settings::setStoreWriteFailureHandler([&dialogs](const QString &path) {
        dialogs.message({settings::storeWriteFailureText(path), QStringLiteral("ポムク"),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
    });
}

} // namespace options
