// JisDecodeB against glibc iconv on the same 1 MiB ISO-2022-JP body, in one run.

#include "decode/jis_decode.h"

#include <QString>
#include <benchmark/benchmark.h>

#include "iconv_convert.h"

#include <iconv.h>

namespace {

constexpr qsizetype kBodySize = 1024 * 1024;

const QByteArray &jisBody()
{
    static const QByteArray body = newsletterBody("ISO-2022-JP", kBodySize);
    return body;
}

void BM_IconvIso2022Jp(benchmark::State &state)
{
    const QByteArray &body = jisBody();
    iconv_t cd = iconv_open("UTF-16LE", "ISO-2022-JP");
    for (auto _ : state) {
        QString text = iconvToText(cd, body);
        benchmark::DoNotOptimize(text.data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_IconvIso2022Jp)->Unit(benchmark::kMillisecond);

void BM_JisDecodeB(benchmark::State &state)
{
    const QByteArray &body = jisBody();
    const QString text = QString::fromLatin1(body); // one character per byte, as received
    {
        iconv_t cd = iconv_open("UTF-16LE", "ISO-2022-JP");
        const QString reference = iconvToText(cd, body);
        iconv_close(cd);
        if (decode::JisDecodeB(text).value_or(QString()) != reference)
            state.SkipWithError("JisDecodeB differs from iconv on the benchmark body");
    }
    for (auto _ : state) {
        auto decoded = decode::JisDecodeB(text);
        benchmark::DoNotOptimize(decoded->data());
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_JisDecodeB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
