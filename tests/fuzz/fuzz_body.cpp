// A RETR reply to the body the viewer shows, the attachment sign and the attachment names.

#include "fuzz_input.h"
#include "pop3/header_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString reply = QStringLiteral("+OK\r\n") + fuzz::replyText(data, size) + QStringLiteral("\r\n.\r\n");
    const qsizetype replySize = reply.size();
    pop3::MailTable table;
    table.create(1);
    pop3::subListSet2(table, reply, 1, 1);
    const pop3::MailEntry &e = table.entry(1, 1);
    fuzz::require(reply.size() <= replySize, "the kept reply grew");
    fuzz::require(e.bodyText.size() <= replySize, "body longer than the reply");
    fuzz::require(e.hasAttach == 0 || e.hasAttach == -1, "attachment sign out of range");
    return 0;
}
