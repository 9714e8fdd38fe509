// libFuzzer target: the listing step's parsers (CAPA, UIDL, LIST, STAT) and the message
// fingerprint take any server bytes. Nothing crashes; a UIDL or LIST taken holds exactly one
// entry per line, every id within RFC 1939's alphabet and length, so no garbled list is ever
// matched against the rows.

#include "fuzz_input.h"

#include "pop3/mailbox_listing.h"
#include "pop3/message_identity.h"
#include "pop3/stat_reply.h"

namespace {

qsizetype lineCount(const QByteArray &body)
{
    if (body.isEmpty())
        return 0;
    return body.count('\n') + (body.endsWith('\n') ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    pop3::parseCapa(body);

    if (const std::optional<pop3::UidList> uids = pop3::parseUidl(body)) {
        if (uids->size() != lineCount(body))
            std::abort();
        for (qsizetype n = 1; n <= uids->size(); ++n)
            if (!pop3::validUid(uids->at(n)))
                std::abort();
    }
    if (const std::optional<QVector<qint64>> sizes = pop3::parseList(body)) {
        if (sizes->size() != lineCount(body))
            std::abort();
        for (const qint64 s : *sizes)
            if (s < 0)
                std::abort();
    }
    if (const std::optional<pop3::StatReply> stat = pop3::parseStat(fuzz::replyText(data, size)))
        if (stat->count < 0 || stat->size < 0)
            std::abort();

    // The same header gives the same fingerprint, and one of the digest's length or none.
    const QByteArray response = "+OK\r\n" + body;
    const QByteArray print = pop3::messageFingerprint(response);
    if (print != pop3::messageFingerprint(response) || (!print.isEmpty() && print.size() != 32))
        std::abort();
    return 0;
}
