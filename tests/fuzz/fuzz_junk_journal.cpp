// The pending journal beside the junk log, as a hand edit or a damaged disk may leave it:
// read without harm, and what was read is written and read back the same.

#include "filter/junk_journal.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QList<filter::JournalBlock> blocks = filter::parseJournal(bytes);
    const QByteArray written = filter::serializeJournal(blocks);
    fuzz::require(filter::parseJournal(written) == blocks, "the journal changed on the way back");
    for (const filter::JournalBlock &b : blocks) {
        fuzz::require(b.entries.size() <= qsizetype(size / 5) + 1, "more entries than lines");
        const QByteArray log = filter::logBlockBytes(b, true);
        fuzz::require(!log.contains('\n') || log.count('\n') == log.count("\r\n"), "a lone line break in the log");
    }
    return 0;
}
