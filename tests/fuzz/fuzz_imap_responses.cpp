// libFuzzer target: any bytes from an IMAP server, cut anywhere. The reader must never crash,
// never hold more than its bounds, and frame and parse the same responses whatever the cuts.

#include "fuzz_input.h"
#include "imap/response_reader.h"

#include <cstddef>
#include <cstdint>

namespace {

void describe(const imap::Item &item, QByteArray &out)
{
    out += char('0' + int(item.kind));
    out += QByteArray::number(item.text.size()) + ':' + item.text;
    if (item.isList()) {
        out += '(';
        for (const imap::Item &member : item.items)
            describe(member, out);
        out += ')';
    }
}

struct Outcome {
    QByteArray text;
    imap::ResponseReader::Fault fault;
    bool operator==(const Outcome &) const = default;
};

Outcome run(const QByteArray &bytes, qsizetype cutEvery)
{
    imap::ResponseReader reader;
    QByteArray text;
    for (qsizetype from = 0; from < bytes.size(); from += cutEvery) {
        reader.feed(QByteArrayView(bytes).sliced(from, qMin(cutEvery, bytes.size() - from)));
        fuzz::require(reader.pendingBytes() <= imap::ResponseReader::kMaxResponse + cutEvery, "bounded buffer");
        // Responses are taken as they come, as the link does.
        while (reader.hasResponse()) {
            const imap::Response r = reader.takeResponse();
            text += char('0' + int(r.kind)) + r.tag + '|' + r.status + '|' + r.code + '|' + r.text + '|' + r.name + '|'
                + (r.number ? QByteArray::number(*r.number) : QByteArray("-")) + (r.malformed ? "!" : "") + '[';
            for (const imap::Item &item : r.codeArgs)
                describe(item, text);
            text += "][";
            for (const imap::Item &item : r.data)
                describe(item, text);
            text += "]\n";
        }
    }
    return Outcome{text, reader.fault()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const Outcome whole = run(bytes, bytes.size() + 1);
    fuzz::require(whole == run(bytes, 1), "same responses cut into bytes");
    fuzz::require(whole == run(bytes, 7), "same responses cut every 7 bytes");
    return 0;
}
