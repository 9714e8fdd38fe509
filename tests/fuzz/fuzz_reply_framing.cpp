// libFuzzer target: any bytes, cut anywhere, against any expected shapes. The reader must never
// crash, never hold more than its bound, and give the same replies whatever the cuts.

#include "pop3/reply_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome {
    QList<pop3::Reply> replies;
    pop3::ReplyReader::Fault fault;
};

Outcome run(const uint8_t *data, size_t size, size_t cutEvery)
{
    // The first byte chooses the shapes of up to eight expected replies: a set bit a multi-line
    // one, else the third and sixth may be a SASL challenge, the rest one line.
    pop3::ReplyReader reader;
    const uint8_t shapes = size > 0 ? data[0] : 0;
    for (int i = 0; i < 8; ++i) {
        if ((shapes >> i) & 1)
            reader.expect(pop3::ReplyReader::Shape::MultiLine);
        else
            reader.expect(i % 3 == 2 ? pop3::ReplyReader::Shape::Challenge : pop3::ReplyReader::Shape::Line);
    }
    const char *bytes = reinterpret_cast<const char *>(data) + (size > 0 ? 1 : 0);
    const size_t length = size > 0 ? size - 1 : 0;
    for (size_t from = 0; from < length; from += cutEvery) {
        const size_t n = length - from < cutEvery ? length - from : cutEvery;
        reader.feed(QByteArrayView(bytes + from, qsizetype(n)));
        if (reader.pendingBytes() > pop3::ReplyReader::kMaxReply + qsizetype(cutEvery))
            std::abort();
    }
    Outcome out{{}, reader.fault()};
    while (reader.hasReply())
        out.replies.append(reader.takeReply());
    return out;
}

bool same(const Outcome &a, const Outcome &b)
{
    if (a.fault != b.fault || a.replies.size() != b.replies.size())
        return false;
    for (qsizetype i = 0; i < a.replies.size(); ++i)
        if (a.replies[i].ok != b.replies[i].ok || a.replies[i].challenge != b.replies[i].challenge
            || a.replies[i].statusLine != b.replies[i].statusLine
            || a.replies[i].body() != b.replies[i].body())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Outcome whole = run(data, size, size + 1);
    if (!same(whole, run(data, size, 1)) || !same(whole, run(data, size, 7)))
        std::abort();
    return 0;
}
