/*
 * Maps each notice to its flag key; a notice counts as given only when the flag reads exactly 1.
 */
#include "settings/keyring_notices.h"

#include "settings/settings_store.h"

#include <QString>

namespace settings {
namespace {

QString keyOf(KeyringNotice notice)
{
    return notice == KeyringNotice::NoKeyring ? QStringLiteral("Nokeyringsaid") : QStringLiteral("Keyringmovesaid");
}

} // namespace

bool noticeGiven(KeyringNotice notice)
{
    return readInt16(keyOf(notice), 0) == 1;
}

void rememberNotice(KeyringNotice notice)
{
    writeInt16(keyOf(notice), 1);
}

} // namespace settings
