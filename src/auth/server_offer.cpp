/*
 * Parses a server's POP3 CAPA lines, IMAP CAPABILITY line and POP3 greeting into a ServerOffer.
 * Lines are split into words on blanks and line ends; candidate names pass through addMechanism,
 * which upper-cases, checks syntax, drops duplicates and caps the list, so offers() compares
 * case-insensitively against a short list of well-formed names.
 */
#include "auth/server_offer.h"

namespace auth {
namespace {

// RFC 4422: a mechanism name is 1 to 20 of A-Z, 0-9, "-" and "_".
constexpr qsizetype kMaxMechanismName = 20;
// A CAPA or CAPABILITY line cannot make the offer grow beyond a sane list.
constexpr qsizetype kMaxMechanisms = 32;
// The longest timestamp accepted, angle brackets included.
constexpr qsizetype kMaxTimestamp = 256;

bool isMechanismName(QByteArrayView name)
{
    if (name.isEmpty() || name.size() > kMaxMechanismName)
        return false;
    for (const char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    }
    return true;
}

void addMechanism(ServerOffer &offer, QByteArrayView word)
{
    const QByteArray name = word.toByteArray().toUpper();
    // A name that is malformed, repeated, or past the 32nd is dropped without notice; "plain"
    // becomes "PLAIN" and is kept once.
    if (isMechanismName(name) && !offer.sasl.contains(name) && offer.sasl.size() < kMaxMechanisms)
        offer.sasl.append(name);
}

QList<QByteArrayView> words(QByteArrayView line)
{
    QList<QByteArrayView> result;
    qsizetype pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r' || line[pos] == '\n'))
            ++pos;
        qsizetype end = pos;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' && line[end] != '\n')
            ++end;
        if (end > pos)
            result.append(line.sliced(pos, end - pos));
        pos = end;
    }
    return result;
}

bool sameWord(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool ServerOffer::offers(QByteArrayView name) const
{
    for (const QByteArray &offered : sasl) {
        if (sameWord(offered, name))
            return true;
    }
    return false;
}

ServerOffer offerFromPop3Capa(const QList<QByteArray> &capaLines)
{
    ServerOffer offer;
    for (const QByteArray &line : capaLines) {
        const QList<QByteArrayView> parts = words(line);
        // Only lines whose first word is SASL count; a POP3 offer never clears clearLoginAllowed.
        if (parts.isEmpty() || !sameWord(parts.first(), "SASL"))
            continue;
        for (qsizetype i = 1; i < parts.size(); ++i)
            addMechanism(offer, parts[i]);
    }
    return offer;
}

ServerOffer offerFromImapCapability(QByteArrayView line)
{
    ServerOffer offer;
    for (QByteArrayView word : words(line)) {
        // The list may sit inside "[CAPABILITY ...]".
        if (word.startsWith('['))
            word = word.sliced(1);
        if (word.endsWith(']'))
            word.chop(1);
        if (sameWord(word, "LOGINDISABLED"))
            offer.clearLoginAllowed = false;
        else if (word.size() > 5 && sameWord(word.first(5), "AUTH="))
            addMechanism(offer, word.sliced(5));
    }
    return offer;
}

std::optional<QByteArray> apopTimestampOf(QByteArrayView greeting)
{
    // Only the first "<" and the first ">" after it are considered.
    const qsizetype open = greeting.indexOf('<');
    if (open < 0)
        return std::nullopt;
    const qsizetype close = greeting.indexOf('>', open);
    // "<>" (close - open = 1) is rejected; "<x>" (2) is the shortest accepted.
    if (close < 0 || close - open + 1 > kMaxTimestamp || close - open < 2)
        return std::nullopt;
    const QByteArrayView stamp = greeting.sliced(open, close - open + 1);
    // A msg-id: printable ASCII, no blanks and no second "<" inside.
    for (qsizetype i = 1; i + 1 < stamp.size(); ++i) {
        const char c = stamp[i];
        if (c < 0x21 || c > 0x7e || c == '<')
            return std::nullopt;
    }
    return stamp.toByteArray();
}

} // namespace auth
