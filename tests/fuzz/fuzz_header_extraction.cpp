// The header block of a TOP reply to the sender, the subject and the attachment sign.

#include "fuzz_input.h"
#include "pop3/header_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = "+OK\r\n" + fuzz::bytesOf(data, size) + "\r\n.\r\n";
    pop3::MailTable table;
    table.create(1);
    pop3::subListSet(table, reply, 1, 1);
    const pop3::MailEntry &e = table.entry(1, 1);
    // Decoding never multiplies the text: a byte gives at most a character or two, whatever
    // the charset, and encodings only shrink.
    fuzz::require(e.fromText.size() <= 4 * reply.size(), "sender out of proportion");
    fuzz::require(e.subjectText.size() <= 4 * reply.size(), "subject out of proportion");
    fuzz::require(e.hasAttach == 0 || e.hasAttach == -1, "attachment sign out of range");
    fuzz::require(e.junkMark == 0, "mark left set");
    // The same reply for a number outside the table touches nothing.
    pop3::subListSet(table, reply, table.capacity() + 1, 1);
    pop3::subListSet(table, reply, 1, 2);
    pop3::responseLogText(reply);
    return 0;
}
