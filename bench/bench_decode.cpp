// JisDecodeB against glibc iconv on the same 1 MiB ISO-2022-JP body, in one run.

#include "decode/jis_decode.h"

#include <QString>
#include <benchmark/benchmark.h>

#include "iconv_convert.h"

#include <iconv.h>

namespace {

constexpr qsizetype kBodySize = 1024 * 1024;

// A newsletter-like body: Japanese lines, mixed lines and ASCII lines, written by iconv,
// cut at a line end just below 1 MiB.
const QByteArray &jisBody()
{
    static const QByteArray body = [] {
        const QByteArray lines[] = {
            "いつもご利用いただき誠にありがとうございます。本日のお知らせをお届けします。\r\n",
            "新商品のご案内 2024年版 カタログ No.12 を公開しました（詳細は下記）。\r\n",
            "https://example.jp/news/2024/05/12/index.html\r\n",
            "■ 会員様限定セール：全品２０％オフ、送料無料キャンペーン実施中！\r\n",
            "\r\n",
        };
        QByteArray jis;
        for (int i = 0; jis.size() < kBodySize; ++i)
            jis += convert("ISO-2022-JP", "UTF-8", lines[i % 5]);
        return jis.left(jis.lastIndexOf("\r\n", kBodySize - 2) + 2);
    }();
    return body;
}

QString iconvToText(iconv_t cd, const QByteArray &in)
{
    QString out(in.size(), Qt::Uninitialized);
    char *src = const_cast<char *>(in.constData());
    char *dst = reinterpret_cast<char *>(out.data());
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size()) * 2;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv(cd, &src, &inLeft, &dst, &outLeft);
    out.truncate((dst - reinterpret_cast<char *>(out.data())) / 2);
    return out;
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
