/*
 * Turns raw header values and bodies into display text. decodeWords replaces each ISO-2022-JP
 * B-encoded word with its decoded text and keeps the text between words. displayPass removes NULs
 * and then decodes the JIS escape runs.
 */
#include "pop3/header_words.h"

#include "decode/jis_decode.h"
#include "decode/mime_decode.h"
#include "decode/strip_nul.h"

#include <QStringView>

namespace pop3 {
namespace {

constexpr QStringView kWordPrefix = u"=?ISO-2022-JP?B?";
constexpr QStringView kWordEnd = u"?=";
constexpr QStringView kOldJisOpening = u"\x1B$@";
constexpr QStringView kAsciiEscape = u"\x1B(B";

} // namespace

QString decodeWords(const QString &value, bool dropOldJis)
{
    qsizetype at = value.indexOf(kWordPrefix, 0, Qt::CaseInsensitive);
    if (at < 0)
        return value;

    const QStringView view(value);
    QString out;
    out.reserve(value.size());
    qsizetype rest = 0;
    // rest marks the first character not yet copied to out. Each pass copies the gap before the
    // word, then appends the decoded word and moves rest past its "?=".
    while (at >= 0) {
        const qsizetype end = value.indexOf(kWordEnd, at + kWordPrefix.size());
        if (end < 0)
            break; // an unterminated word stays as it is, with everything after it
        out.append(view.sliced(rest, at - rest));
        const QString word = value.sliced(at, end + kWordEnd.size() - at);
        // A word that MimeDecode cannot decode is kept exactly as written, not dropped.
        QString decoded = decode::MimeDecode(word).value_or(word);
        if (dropOldJis)
            decoded.remove(kOldJisOpening.toString());
        out.append(decoded);
        rest = end + kWordEnd.size();
        at = value.indexOf(kWordPrefix, rest, Qt::CaseInsensitive);
    }
    out.append(view.sliced(rest));
    return out;
}

QString displayPass(const QString &text)
{
    const QString stripped = decode::StripNul(text);
    // The presence of ESC ( B picks JisDecodeB over JisDecodeJ. If that decoder gives no result,
    // the NUL-free text is returned.
    const bool asciiClosed = stripped.contains(kAsciiEscape);
    const auto decoded = asciiClosed ? decode::JisDecodeB(stripped) : decode::JisDecodeJ(stripped);
    return decoded.value_or(stripped);
}

} // namespace pop3
