#include "pop3/header_extraction.h"

#include "decode/body_text.h"
#include "decode/charset_text.h"
#include "decode/header_text.h"
#include "pop3/mime_message.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace pop3 {
namespace {

constexpr QStringView kCrLf = u"\r\n";
constexpr QStringView kBlankLine = u"\r\n\r\n";
constexpr QStringView kQuotedBoundary = u"boundary=\"";
constexpr QStringView kQuotedName = u"name=\"";
constexpr QStringView kNameEnd = u"\"\r\n";
constexpr QStringView kPartContentType = u"\r\nContent-Type: ";
constexpr QStringView kPreamble = u"This is a multi-part message in MIME format.\r\n";
// A part's own name sits in its header block, close to its delimiter line.
constexpr qsizetype kNameReach = 300;

void removeTabs(QString &text)
{
    text.remove(QChar(u'\t'));
}

// The end of the name that starts at `from`: the quote before a line break, else the next
// quote, else the end of that line.
qsizetype nameEnd(const QString &r, qsizetype from)
{
    qsizetype end = r.indexOf(kNameEnd, from);
    if (end < 0)
        end = r.indexOf(QChar(u'"'), from);
    if (end < 0)
        end = r.indexOf(kCrLf, from);
    return end < 0 ? r.size() : end;
}

// Position of `name="` in the header block of the part whose delimiter is at `s`, or -1.
// The search stops at the blank line ending that block: the name of a later part, close
// behind a short text part, must not be taken for this part's name.
qsizetype partNamePosition(const QString &r, qsizetype s)
{
    QStringView window = QStringView(r).sliced(s, std::min(r.size() - s, kNameReach + kQuotedName.size()));
    const qsizetype blank = window.indexOf(kBlankLine);
    if (blank >= 0)
        window.truncate(blank);
    const qsizetype n = window.indexOf(kQuotedName, 0, Qt::CaseInsensitive);
    return n < 0 ? -1 : s + n;
}

struct Parts {
    QStringList names;
    bool attached = false;
};

// Walks the parts of a multipart response whose quoted boundary declaration is at `a`:
// collects the attachment names and cuts off the attachments and an unnamed last part.
Parts cutParts(QString &r, qsizetype a)
{
    Parts parts;
    const qsizetype boundaryStart = a + kQuotedBoundary.size();
    const qsizetype boundaryEnd = r.indexOf(QChar(u'"'), boundaryStart);
    if (boundaryEnd <= boundaryStart)
        return parts; // unclosed or empty boundary: no part can be told apart, a single part
    const QString boundary = r.sliced(boundaryStart, boundaryEnd - boundaryStart);
    const QString delimiter = boundary + kPartContentType.toString();

    const qsizetype inner = r.indexOf(kQuotedBoundary, a + 1, Qt::CaseInsensitive);
    qsizetype p = inner >= 0 ? inner : a;
    qsizetype limit = 0;
    qsizetype s = r.indexOf(delimiter, p, Qt::CaseInsensitive);
    while (s >= 0) {
        const qsizetype n = partNamePosition(r, s);
        if (n < 0) {
            const qsizetype again = r.indexOf(delimiter, s + 1, Qt::CaseInsensitive);
            if (again < 0) {
                r.truncate(std::max<qsizetype>(s - 2, 0)); // just before "--" of the last part
                break;
            }
            s = again;
            continue;
        }
        const qsizetype nameStart = n + kQuotedName.size();
        parts.names.append(r.sliced(nameStart, nameEnd(r, nameStart) - nameStart));
        if (!parts.attached) {
            limit = std::min<qsizetype>(std::max<qsizetype>(s - 2, 0), kAttachedBodyLimit);
            parts.attached = true;
        }
        p = n + 1;
        s = r.indexOf(delimiter, p, Qt::CaseInsensitive);
    }
    if (parts.attached && r.size() > limit)
        r.truncate(limit);

    // The first part's delimiter line and header block go, so the message's header block
    // is followed by the line break before the delimiter and then the first part's text.
    const qsizetype first = r.indexOf(delimiter);
    if (first >= 2) {
        const qsizetype blank = r.indexOf(kBlankLine, first);
        if (blank >= 0)
            r.remove(first - 2, blank + kBlankLine.size() - (first - 2));
    }
    r.remove(kPreamble.toString());
    return parts;
}

QString attachNamesText(const QStringList &names)
{
    QString text;
    for (const QString &name : names) {
        text += u'"';
        text += name;
        text += u"\" ";
    }
    removeTabs(text);
    text.remove(kCrLf.toString());
    return text;
}

bool isIdentityEncoding(QByteArrayView cte)
{
    return cte.isEmpty() || cte == "7bit" || cte == "8bit" || cte == "binary";
}

// True when the checker's classic cut of the response (cutParts) yields exactly the part
// to show, so its text (JIS bodies above all) comes out as it always has: a plain-text part
// taken as it is, alone or first in the message's multipart body, and the classic scan of
// the names agreeing with the parts found.
bool classicCutFits(const MimeMessage &mime, const MimePart &text, QByteArrayView response, bool quotedBoundary,
                   qsizetype classicNames, qsizetype names)
{
    if (text.type != "text/plain" || !isIdentityEncoding(text.transferEncoding) || classicNames != names)
        return false;
    if (!mime.multipart)
        return text.delimiterStart < 0;
    return quotedBoundary && text.firstOfMessage &&
           response.sliced(text.headerBegin).startsWith("Content-Type: ");
}

} // namespace

void subListSet(MailEntry &e, QByteArrayView response)
{
    const HeaderBlock headers(response, messageStart(response));
    const QByteArray from = headers.value("from").value_or(QByteArray());
    // A phone's mail holds its carrier's emoji; the sender's domain tells the carrier.
    const decode::Carrier carrier = decode::carrierOfSender(from);
    decode::HeaderText subject =
        decode::decodeHeaderText(headers.value("subject").value_or(QByteArray()), true, carrier);
    decode::HeaderText sender = decode::decodeHeaderText(from, false, carrier);

    if (sender.text != e.fromText || subject.text != e.subjectText)
        e.bodyText.clear();
    e.hasAttach = QLatin1StringView(response).contains(QLatin1StringView("boundary="), Qt::CaseInsensitive) ? -1 : 0;
    e.fromText = std::move(sender.text);
    e.subjectText = std::move(subject.text);
    e.fromUndecoded = sender.undecoded;
    e.subjectUndecoded = subject.undecoded;
    e.junkMark = 0;
}

void subListSet2(MailEntry &e, QByteArray &response, KeepResponse keep)
{
    const MimeMessage mime = parseMimeMessage(response);
    QStringList names;
    qsizetype firstAttachment = -1;
    for (const MimePart &p : mime.parts) {
        if (p.name.isEmpty())
            continue;
        names.append(p.name);
        if (firstAttachment < 0)
            firstAttachment = p.delimiterStart;
    }
    const MimePart *text = mime.textPart();
    const decode::Carrier carrier =
        decode::carrierOfSender(HeaderBlock(response, messageStart(response)).value("from").value_or(QByteArray()));

    // The classic cut over the response, one character per byte, where it may fit.
    const bool mayFit = text && text->type == "text/plain" && isIdentityEncoding(text->transferEncoding) &&
                        (text->firstOfMessage || !mime.multipart);
    QString r;
    Parts classic;
    qsizetype a = -1;
    // Only a quoted boundary gives the cut anything to do; without one the response stays
    // as it is, with no text copy of a large body.
    if (mayFit && QLatin1StringView(response).contains(QLatin1StringView("boundary=\""), Qt::CaseInsensitive)) {
        r = QString::fromLatin1(response);
        a = r.indexOf(kQuotedBoundary, 0, Qt::CaseInsensitive);
        if (a >= 0)
            classic = cutParts(r, a);
        else
            r = QString();
    }

    QString body;
    if (mayFit && classicCutFits(mime, *text, response, a >= 0, classic.names.size(), names.size())) {
        if (a >= 0) {
            response = r.toLatin1();
            r = QString();
        }
        const qsizetype blank = response.indexOf("\r\n\r\n");
        if (blank >= 0 && keep == KeepResponse::Nothing)
            body = decode::bodyText(std::move(response), blank + 4, -1, {}, text->charset, false,
                                    decode::ConsumedBytes::kPiece, carrier);
        else if (blank >= 0)
            body = decode::bodyText(QByteArrayView(response).sliced(blank + 4), {}, text->charset, false, carrier);
    } else {
        // The reply framing has taken the doubled leading dots away already.
        const bool html = text && text->type == "text/html";
        if (text && keep == KeepResponse::Nothing)
            body = decode::bodyText(std::move(response), text->contentBegin, text->contentEnd,
                                    text->transferEncoding, text->charset, html, decode::ConsumedBytes::kPiece,
                                    carrier);
        else if (text)
            body = decode::bodyText(QByteArrayView(response).sliced(text->contentBegin,
                                                                   text->contentEnd - text->contentBegin),
                                    text->transferEncoding, text->charset, html, carrier);
        if (!names.isEmpty()) {
            body.truncate(kAttachedBodyLimit);
            const qsizetype cut = firstAttachment < 0 ? response.size() : firstAttachment;
            response.truncate(std::min<qsizetype>(cut, kAttachedBodyLimit));
        }
        // A retrieved message always has a body: an empty one would look not retrieved.
        if (body.isEmpty())
            body = kCrLf.toString();
    }

    if (keep == KeepResponse::Nothing)
        response = QByteArray();
    e.bodyText = std::move(body);
    e.hasAttach = names.isEmpty() ? 0 : -1;
    e.attachNames = attachNamesText(names);
}

QString responseLogText(QByteArrayView response)
{
    return decode::displayPass(decode::rawText(response));
}

} // namespace pop3
