// subListSet2 on RETR responses of 100 kB and 1 MB: the time must grow with the size,
// never with its square.

#include "pop3/header_extraction.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

const QString kHeader = QStringLiteral(
    "+OK message follows\r\nFrom: =?ISO-2022-JP?B?GyRCOzNFRBsoQg==?= <news@example.jp>\r\n"
    "Subject: =?ISO-2022-JP?B?GyRCJUYlOSVIGyhC?=\r\n");

// A long ISO-2022-JP newsletter in one part: stored whole, decoded whole.
QString plainResponse(qsizetype size)
{
    const QString line = QStringLiteral("\x1B$B$$$D$b$4MxMQ$$$?$@$-$\"$j$,$H$&$4$6$$$^$9!#\x1B(B"
                                        " 2024/05/12 No.12\r\n");
    QString r = kHeader + QStringLiteral("Content-Type: text/plain; charset=ISO-2022-JP\r\n\r\n");
    while (r.size() < size)
        r += line;
    return r + QStringLiteral(".\r\n");
}

// A text part followed by unnamed and named parts until the size is reached: every part
// delimiter is visited, only the first 5000 characters are kept.
QString multipartResponse(qsizetype size)
{
    QString r = kHeader + QStringLiteral("Content-Type: multipart/mixed; boundary=\"b1\"\r\n\r\n"
                                         "This is a multi-part message in MIME format.\r\n\r\n"
                                         "--b1\r\nContent-Type: text/plain; charset=ISO-2022-JP\r\n\r\n"
                                         "\x1B$B$*CN$i$;\x1B(B\r\n");
    const QString base64Line = QStringLiteral("JVBERi0xLjQKJcfsj6IKNSAwIG9iago8PC9MZW5ndGggNiAwIFIvRmlsdGVyIC9GbGF0ZUR\r\n");
    for (int part = 0; r.size() < size; ++part) {
        if (part % 2)
            r += QStringLiteral("\r\n--b1\r\nContent-Type: application/pdf; name=\"file%1.pdf\"\r\n"
                                "Content-Transfer-Encoding: base64\r\n\r\n").arg(part);
        else
            r += QStringLiteral("\r\n--b1\r\nContent-Type: text/html\r\n\r\n");
        for (int i = 0; i < 40; ++i)
            r += base64Line;
    }
    return r + QStringLiteral("\r\n--b1--\r\n.\r\n");
}

template <QString (*Make)(qsizetype)>
void BM_SubListSet2(benchmark::State &state)
{
    const QByteArray response = Make(state.range(0)).toLatin1(); // as the server sent it
    pop3::MailTable table;
    table.create(1);
    for (auto _ : state) {
        QByteArray r = response;
        pop3::subListSet2(table.entry(1, 1), r);
        benchmark::DoNotOptimize(table.entry(1, 1).bodyText.data());
    }
    state.SetBytesProcessed(state.iterations() * response.size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK_TEMPLATE(BM_SubListSet2, plainResponse)
    ->Arg(100 * 1000)->Arg(1000 * 1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_TEMPLATE(BM_SubListSet2, multipartResponse)
    ->Arg(100 * 1000)->Arg(1000 * 1000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
