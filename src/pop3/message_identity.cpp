/*
 * Derives a message fingerprint from its header for servers without UIDL. headerFields skips the
 * status line, reads header lines up to the first empty line, unfolds continuation lines and
 * passes each finished field to takeField, which keeps the first value of Message-ID, From,
 * Subject or Date with its blanks collapsed. messageFingerprint hashes those values with SHA-256.
 */
#include "pop3/message_identity.h"

#include <QCryptographicHash>

namespace pop3 {
namespace {

struct IdentityFields {
    QByteArray messageId;
    QByteArray from;
    QByteArray subject;
    QByteArray date;
};

// A header field's value, unfolded, with its blanks around trimmed.
void takeField(IdentityFields &fields, QByteArrayView name, QByteArrayView value)
{
    QByteArray *target = nullptr;
    if (name.compare("message-id", Qt::CaseInsensitive) == 0)
        target = &fields.messageId;
    else if (name.compare("from", Qt::CaseInsensitive) == 0)
        target = &fields.from;
    else if (name.compare("subject", Qt::CaseInsensitive) == 0)
        target = &fields.subject;
    else if (name.compare("date", Qt::CaseInsensitive) == 0)
        target = &fields.date;
    // A repeated field never replaces the first one, and simplified() collapses blank runs, so a
    // value folded differently gives the same text.
    if (target && target->isEmpty())
        *target = value.toByteArray().simplified();
}

IdentityFields headerFields(QByteArrayView response)
{
    IdentityFields fields;
    // Without a line break there is only a status line and no header, so every field stays empty.
    qsizetype pos = response.indexOf('\n');
    if (pos < 0)
        return fields;
    ++pos; // past the status line
    QByteArray name;
    QByteArray value;
    const auto flush = [&] {
        if (!name.isEmpty())
            takeField(fields, name, value);
        name.clear();
        value.clear();
    };
    while (pos < response.size()) {
        qsizetype end = response.indexOf('\n', pos);
        const qsizetype next = end < 0 ? response.size() : end + 1;
        if (end < 0)
            end = response.size();
        QByteArrayView line = response.sliced(pos, end - pos);
        pos = next;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            break; // the end of the header
        if (line.front() == ' ' || line.front() == '\t') {
            // The 4096-byte check comes before the append, so a value can pass that cap by up to
            // one continuation line.
            if (!name.isEmpty() && value.size() < 4096)
                value.append(' ').append(line);
            continue;
        }
        flush();
        const qsizetype colon = line.indexOf(':');
        // A line with no colon, or starting with one, is skipped; the previous field was already
        // flushed.
        if (colon <= 0)
            continue;
        name = line.first(colon).trimmed().toByteArray();
        value = line.sliced(colon + 1).first(qMin<qsizetype>(line.size() - colon - 1, 4096)).toByteArray();
    }
    flush();
    return fields;
}

} // namespace

QByteArray messageFingerprint(QByteArrayView response)
{
    const IdentityFields f = headerFields(response);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The "id\n" prefix keeps a Message-ID digest apart from the other form, which starts with
    // "\n".
    if (!f.messageId.isEmpty()) {
        hash.addData("id\n");
        hash.addData(f.messageId);
    } else if (!f.from.isEmpty() || !f.subject.isEmpty() || !f.date.isEmpty()) {
        for (const QByteArray *part : {&f.from, &f.subject, &f.date}) {
            // Each part is preceded by its own "\n", so From "a" with an empty Subject hashes as
            // "\na\n\n" and an empty From with Subject "a" as "\n\na\n".
            hash.addData("\n");
            hash.addData(*part);
        }
    } else {
        return QByteArray();
    }
    return hash.result();
}

} // namespace pop3
