// The body decoders against glibc iconv, each side given the same 1 MiB of bytes as the server
// sent them, in one run: ISO-2022-JP through the JIS decoder, unlabelled EUC-JP through the
// guess and the converter, Shift_JIS through the converter and the carriers' emoji.

#include "decode/charset_text.h"
#include "decode/jis_decode.h"

#include <QString>
#include <benchmark/benchmark.h>

#include "iconv_convert.h"

#include <iconv.h>

#include <map>
#include <string>

namespace {

constexpr qsizetype kBodySize = 1024 * 1024;

const QByteArray &bodyIn(const char *charset)
{
    static std::map<std::string, QByteArray> bodies;
    QByteArray &body = bodies[charset];
    if (body.isEmpty())
        body = newsletterBody(charset, kBodySize);
    return body;
}

QString iconvText(const char *charset, const QByteArray &body)
{
    iconv_t cd = iconv_open("UTF-16LE", charset);
    const QString text = iconvToText(cd, body);
    iconv_close(cd);
    return text;
}

// The floor: iconv alone, bytes to text.
void iconvFloor(benchmark::State &state, const char *charset)
{
    const QByteArray &body = bodyIn(charset);
    iconv_t cd = iconv_open("UTF-16LE", charset);
    for (auto _ : state) {
        QString text = iconvToText(cd, body);
        benchmark::DoNotOptimize(text.data());
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * body.size());
}

// Ours on the same bytes; it must make the floor's text before it is timed.
template <typename Decode>
void ours(benchmark::State &state, const char *charset, Decode decode)
{
    const QByteArray &body = bodyIn(charset);
    if (decode(body) != iconvText(charset, body))
        state.SkipWithError("the decoder differs from iconv on the benchmark body");
    for (auto _ : state) {
        QString text = decode(body);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

void BM_IconvIso2022Jp(benchmark::State &state)
{
    iconvFloor(state, "ISO-2022-JP");
}
BENCHMARK(BM_IconvIso2022Jp)->Unit(benchmark::kMillisecond);

void BM_JisDecodeBytes(benchmark::State &state)
{
    ours(state, "ISO-2022-JP", [](const QByteArray &b) { return decode::JisDecodeBytes(b); });
}
BENCHMARK(BM_JisDecodeBytes)->Unit(benchmark::kMillisecond);

void BM_IconvEucJp(benchmark::State &state)
{
    iconvFloor(state, "EUC-JP-MS");
}
BENCHMARK(BM_IconvEucJp)->Unit(benchmark::kMillisecond);

void BM_RawTextEucJp(benchmark::State &state)
{
    ours(state, "EUC-JP-MS", [](const QByteArray &b) { return decode::rawText(b); });
}
BENCHMARK(BM_RawTextEucJp)->Unit(benchmark::kMillisecond);

void BM_IconvCp932(benchmark::State &state)
{
    iconvFloor(state, "CP932");
}
BENCHMARK(BM_IconvCp932)->Unit(benchmark::kMillisecond);

void BM_ShiftJisWithCarrierEmoji(benchmark::State &state)
{
    ours(state, "CP932", [](const QByteArray &b) { return decode::charsetToText(b, "Shift_JIS").value_or(QString()); });
}
BENCHMARK(BM_ShiftJisWithCarrierEmoji)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
