#include "pop3/header_extraction.h"

#include "pop3/header_words.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace pop3 {
namespace {

constexpr QStringView kCrLf = u"\r\n";
constexpr QStringView kBlankLine = u"\r\n\r\n";
constexpr QStringView kSubjectField = u"SUBJECT: ";
constexpr QStringView kFromField = u"FROM: ";
constexpr QStringView kBoundary = u"boundary=";
constexpr QStringView kQuotedBoundary = u"boundary=\"";
constexpr QStringView kQuotedName = u"name=\"";
constexpr QStringView kNameEnd = u"\"\r\n";
constexpr QStringView kPartContentType = u"\r\nContent-Type: ";
constexpr QStringView kPreamble = u"This is a multi-part message in MIME format.\r\n";
// A part's own name sits in its header block, close to its delimiter line.
constexpr qsizetype kNameReach = 300;

bool isFoldSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

void removeTabs(QString &text)
{
    text.remove(QChar(u'\t'));
}

// The Subject value from after "SUBJECT: " to the end of its header, continuation lines
// joined with their leading blanks and line breaks removed, then TABs removed.
QString unfoldedSubject(QStringView v)
{
    QString out;
    qsizetype lineStart = 0;
    for (;;) {
        const qsizetype crlf = v.indexOf(kCrLf, lineStart);
        if (crlf < 0) {
            out.append(v.sliced(lineStart));
            break;
        }
        out.append(v.sliced(lineStart, crlf - lineStart));
        qsizetype next = crlf + kCrLf.size();
        if (next >= v.size() || !isFoldSpace(v[next]))
            break;
        while (next < v.size() && isFoldSpace(v[next]))
            ++next;
        lineStart = next;
    }
    removeTabs(out);
    return out;
}

QString subjectOf(const QString &buf)
{
    const qsizetype at = buf.indexOf(kSubjectField, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const QString raw = unfoldedSubject(QStringView(buf).sliced(at + kSubjectField.size()));
    return displayPass(decodeWords(raw, true));
}

// The first line of the From header only: a continuation line is not part of the sender.
QString senderOf(const QString &buf)
{
    const qsizetype at = buf.indexOf(kFromField, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const qsizetype start = at + kFromField.size();
    const qsizetype crlf = buf.indexOf(kCrLf, start);
    const QString raw = buf.sliced(start, (crlf < 0 ? buf.size() : crlf) - start);
    return displayPass(decodeWords(raw, false));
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
        text += displayPass(decodeWords(name, false));
        text += u"\" ";
    }
    removeTabs(text);
    text.remove(kCrLf.toString());
    return text;
}

} // namespace

void subListSet(MailTable &table, const QString &rstrBuf, int topNo, int curAcct)
{
    if (table.contains(topNo, curAcct))
        subListSet(table.entry(topNo, curAcct), rstrBuf);
}

void subListSet(MailEntry &e, const QString &rstrBuf)
{
    QString subject = subjectOf(rstrBuf);
    QString sender = senderOf(rstrBuf);
    removeTabs(sender);
    removeTabs(subject);

    if (sender != e.fromText || subject != e.subjectText)
        e.bodyText.clear();
    e.hasAttach = rstrBuf.contains(kBoundary, Qt::CaseInsensitive) ? -1 : 0;
    e.fromText = std::move(sender);
    e.subjectText = std::move(subject);
    e.junkMark = 0;
}

void subListSet2(MailTable &table, QString &rstrBuf, int mno, int curAcct)
{
    if (table.contains(mno, curAcct))
        subListSet2(table.entry(mno, curAcct), rstrBuf);
}

namespace {

// subListSet2 on R; with `take`, R itself becomes the body (its header block cut off in
// place), so a large message is never held twice.
void storeRetrieved(MailEntry &e, QString &rstrBuf, bool take)
{
    Parts parts;
    const qsizetype a = rstrBuf.indexOf(kQuotedBoundary, 0, Qt::CaseInsensitive);
    if (a >= 0)
        parts = cutParts(rstrBuf, a);

    const qsizetype blank = rstrBuf.indexOf(kBlankLine);
    QString body;
    if (blank >= 0 && take) {
        rstrBuf.remove(0, blank + kBlankLine.size());
        body = displayPass(rstrBuf);
        rstrBuf = QString();
    } else if (blank >= 0) {
        body = displayPass(rstrBuf.sliced(blank + kBlankLine.size()));
    }
    removeTabs(body);

    e.bodyText = std::move(body);
    e.hasAttach = parts.attached ? -1 : 0;
    e.attachNames = attachNamesText(parts.names);
}

} // namespace

void subListSet2(MailEntry &e, QString &rstrBuf)
{
    storeRetrieved(e, rstrBuf, false);
}

void takeRetrieved(MailEntry &e, QString &&response)
{
    storeRetrieved(e, response, true);
}

} // namespace pop3
