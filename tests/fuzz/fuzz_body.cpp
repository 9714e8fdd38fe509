// A RETR reply to the body the viewer shows, the attachment sign and the attachment names;
// and one text part's content through its transfer encoding, charset and HTML.

#include "decode/body_text.h"
#include "fuzz_input.h"
#include "pop3/header_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray reply = "+OK\r\n" + fuzz::bytesOf(data, size) + "\r\n.\r\n";
    const qsizetype replySize = reply.size();
    pop3::MailTable table;
    table.create(1);
    pop3::subListSet2(table.entry(1, 1), reply);
    const pop3::MailEntry &e = table.entry(1, 1);
    fuzz::require(reply.size() <= replySize, "the kept reply grew");
    fuzz::require(e.bodyText.size() <= 4 * replySize, "body out of proportion");
    fuzz::require(e.hasAttach == 0 || e.hasAttach == -1, "attachment sign out of range");
    // Each name comes from its own part: names whose closing quote is missing must not run
    // on over the later parts (that once grew with parts times length).
    fuzz::require(e.attachNames.size() <= 4 * replySize, "attachment names out of proportion");

    // Given up while the body is made (the unlogged retrieval), the reply makes the same entry.
    pop3::MailEntry given;
    QByteArray unlogged = "+OK\r\n" + fuzz::bytesOf(data, size) + "\r\n.\r\n";
    pop3::subListSet2(given, unlogged, pop3::KeepResponse::Nothing);
    fuzz::require(given.bodyText == e.bodyText && given.attachNames == e.attachNames &&
                      given.hasAttach == e.hasAttach,
                  "the given-up reply made another entry");

    // "transfer encoding\0charset\0content"; HTML when the input's length is odd.
    const QList<QByteArray> parts = fuzz::fields(data, size, 3);
    const QString text = decode::bodyText(parts[2], parts[0], parts[1], size % 2);
    fuzz::require(text.size() <= 4 * parts[2].size() + 4, "part text out of proportion");
    QByteArray content = parts[2];
    fuzz::require(decode::bodyText(std::move(content), 0, -1, parts[0], parts[1], size % 2) == text,
                  "the part read piece by piece made another text");
    return 0;
}
