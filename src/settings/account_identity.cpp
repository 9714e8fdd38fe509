#include "settings/account_identity.h"

#include <QUrl>

namespace settings {

QString AccountIdentity::key() const
{
    // Percent-encoding keeps every field free of the separators, whatever a user name holds.
    const auto part = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return part(host) + QLatin1Char(':') + QString::number(port) + QLatin1Char(':') + part(user) +
           QLatin1Char(':') + QString::number(tlsMode);
}

} // namespace settings
