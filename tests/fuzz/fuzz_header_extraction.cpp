// The header block of a TOP reply to the sender, the subject and the attachment sign.

#include "fuzz_input.h"
#include "pop3/header_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QStringLiteral("+OK\r\n") + fuzz::replyText(data, size) + QStringLiteral("\r\n.\r\n");
    pop3::MailTable table;
    table.create(1);
    pop3::subListSet(table, reply, 1, 1);
    const pop3::MailEntry &e = table.entry(1, 1);
    // Decoding only ever shortens: an encoded word or a JIS run never yields more characters.
    fuzz::require(e.fromText.size() <= reply.size(), "sender longer than the reply");
    fuzz::require(e.subjectText.size() <= reply.size(), "subject longer than the reply");
    fuzz::require(e.hasAttach == 0 || e.hasAttach == -1, "attachment sign out of range");
    fuzz::require(e.junkMark == 0, "mark left set");
    // The same reply for a number outside the table touches nothing.
    pop3::subListSet(table, reply, table.capacity() + 1, 1);
    pop3::subListSet(table, reply, 1, 2);
    return 0;
}
