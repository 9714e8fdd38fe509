/*
 * Turns per-account check failures and the offline state into a caption suffix and a balloon text.
 * CheckNotices keeps one failure per account number; a newer failure replaces it, and succeeded
 * removes it. shortDetail squeezes names and server text into one short line for both outputs.
 */
#include "mailform/check_notice.h"

#include <QStringList>

namespace mailform {
namespace {

// A balloon names at most this many accounts; the rest are counted.
constexpr int kBalloonAccounts = 3;

const QString kNoNetwork = QStringLiteral("ネットにつながってないぜ");

} // namespace

// A kind not listed above gives an empty reason.
QString checkFailureReason(pop3::CheckFailure kind)
{
    switch (kind) {
    case pop3::CheckFailure::WrongPassword:
        return QStringLiteral("ユーザー名かパスワードが違うって言われたぜ");
    case pop3::CheckFailure::ServerRefused:
        return QStringLiteral("サーバに断られたぜ");
    case pop3::CheckFailure::NoConnection:
        return QStringLiteral("サーバにつながらないぜ");
    case pop3::CheckFailure::Certificate:
        return QStringLiteral("サーバの証明書が確かめられないぜ");
    case pop3::CheckFailure::NoSecret:
        return QStringLiteral("パスワードかトークンが手に入らないぜ");
    case pop3::CheckFailure::NoSafeLogin:
        return QStringLiteral("ログインを安全にできないぜ");
    }
    return QString();
}

QString shortDetail(const QString &detail, int maxChars)
{
    // A server may say a lot; only what can show is looked at.
    const QStringView head = QStringView(detail).left(4 * qsizetype(maxChars));
    QString line;
    line.reserve(head.size());
    for (const QChar c : head) {
        // Control, format and separator characters become spaces, so simplified() folds them into
        // single spaces with the rest.
        const bool blank = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        line += blank ? QChar(u' ') : c;
    }
    line = line.simplified();
    // With maxChars 20, a 25-character line gives its first 19 characters plus "…". A line of
    // exactly 20 gets the mark only when the head was cut from a longer detail.
    if (line.size() > maxChars || (line.size() == maxChars && head.size() < detail.size()))
        line = line.left(maxChars - 1) + QStringLiteral("…");
    return line;
}

void CheckNotices::failed(int account, const QString &name, pop3::CheckFailure kind, const QString &detail)
{
    // An account without a name is shown by its number.
    m_failures.insert(account, Failure{name.isEmpty() ? QStringLiteral("アカウント%1").arg(account) : name, kind,
                                       shortDetail(detail)});
}

bool CheckNotices::succeeded(int account)
{
    // True only when a failure was held for that account.
    return m_failures.remove(account) > 0;
}

bool CheckNotices::setNoNetwork(bool noNetwork)
{
    // True only when the state changes.
    if (noNetwork == m_noNetwork)
        return false;
    m_noNetwork = noNetwork;
    return true;
}

QString CheckNotices::captionSuffix() const
{
    QStringList parts;
    if (m_noNetwork)
        parts << kNoNetwork;
    for (const Failure &f : m_failures) {
        QString part = shortDetail(f.name, 20) + QStringLiteral(": ") + checkFailureReason(f.kind);
        // The server's own words help with a refusal; a wrong password needs none.
        if (f.kind != pop3::CheckFailure::WrongPassword && !f.detail.isEmpty())
            part += QStringLiteral(" (") + f.detail + u')';
        parts << part;
    }
    if (parts.isEmpty())
        return QString();
    return QStringLiteral(" ※") + parts.join(QStringLiteral(" / "));
}

QString CheckNotices::balloonText() const
{
    QStringList lines;
    if (m_noNetwork)
        lines << kNoNetwork << QStringLiteral("つながったらすぐ見に行くぜ");
    int shown = 0;
    for (const Failure &f : m_failures) {
        // The check comes before the increment, so the fourth failure stops the loop. With 5
        // failures, 3 are named and a line counts the other 2.
        if (shown++ == kBalloonAccounts)
            break;
        lines << QStringLiteral("「") + shortDetail(f.name, 16) + QStringLiteral("」の") + checkFailureReason(f.kind);
    }
    if (m_failures.size() > kBalloonAccounts)
        lines << QStringLiteral("ほかに%1件あるぜ").arg(m_failures.size() - kBalloonAccounts);
    return lines.join(u'\n');
}

} // namespace mailform
