// The header block of a TOP reply to the sender, the subject and the attachment sign.

#include "fuzz_input.h"
#include "pop3/header_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = "+OK\r\n" + fuzz::bytesOf(data, size) + "\r\n.\r\n";
    pop3::MailEntry e;
    e.junkMark = -1;
    pop3::subListSet(e, reply);
    // Decoding never multiplies the text: a byte gives at most a character or two, whatever
    // the charset, and encodings only shrink; a carrier's emoji takes at most four characters
    // for its two bytes.
    fuzz::require(e.fromText.size() <= 4 * reply.size(), "sender out of proportion");
    fuzz::require(e.subjectText.size() <= 4 * reply.size(), "subject out of proportion");
    fuzz::require(e.hasAttach == 0 || e.hasAttach == -1, "attachment sign out of range");
    fuzz::require(e.junkMark == 0, "mark left set");
    pop3::responseLogText(reply);
    return 0;
}
