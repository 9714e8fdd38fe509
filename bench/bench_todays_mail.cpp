// Today's mail against the bare conversions it needs, on the same input in one run:
// 10,000 encoded-word subjects (decodeHeaderText against Base64 or quoted-printable plus
// iconv) and a 1 MiB body in each charset (bodyText against iconv).

#include "decode/body_text.h"
#include "decode/header_text.h"
#include "decode/transfer_decoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <benchmark/benchmark.h>

#include "iconv_convert.h"

#include <iconv.h>

#include <map>
#include <string>

namespace {

constexpr int kSubjects = 10000;
constexpr qsizetype kBodySize = 1024 * 1024;

struct Subject {
    QByteArray header;  // the whole value, as the server sent it
    std::string charset; // for the baseline: the converter and the payload
    bool q;
    QByteArray payload;
};

// Subjects as today's mailers write them: one or two words, B or Q, in four charsets.
const QList<Subject> &subjects()
{
    static const QList<Subject> list = [] {
        const QByteArray texts[] = {"【重要】ご注文の確認（注文番号１２３４５）", "来週の会議の資料について",
                                    "Re: お見積りのご依頼", "日本語の件名です。よろしくお願いします"};
        struct Form {
            const char *charset;
            const char *iconvName;
            bool q;
        } forms[] = {{"UTF-8", "UTF-8", false}, {"utf-8", "UTF-8", true}, {"Shift_JIS", "CP932", false},
                     {"EUC-JP", "EUC-JP-MS", false}, {"ISO-2022-JP", "ISO-2022-JP", false}};
        QList<Subject> out;
        for (int i = 0; i < kSubjects; ++i) {
            const Form &f = forms[i % 5];
            const QByteArray bytes = convert(f.iconvName, "UTF-8", texts[(i / 5) % 4]);
            QByteArray payload;
            if (f.q) {
                for (const char c : bytes)
                    payload += QByteArray("=") + QByteArray::number(uchar(c), 16).toUpper().rightJustified(2, '0');
            } else {
                payload = bytes.toBase64();
            }
            const QByteArray word = "=?" + QByteArray(f.charset) + (f.q ? "?Q?" : "?B?") + payload + "?=";
            out.append({word, f.iconvName, f.q, payload});
        }
        return out;
    }();
    return list;
}

void DecodeSubjects(benchmark::State &state)
{
    const QList<Subject> &list = subjects();
    for (auto _ : state) {
        for (const Subject &s : list)
            benchmark::DoNotOptimize(decode::decodeHeaderText(s.header, true));
    }
    state.SetItemsProcessed(state.iterations() * list.size());
}
BENCHMARK(DecodeSubjects)->Unit(benchmark::kMillisecond);

// The least any decoder must do: the payload's transfer encoding, then the converter.
void Base64PlusIconvSubjects(benchmark::State &state)
{
    const QList<Subject> &list = subjects();
    std::map<std::string, iconv_t> converters;
    for (const Subject &s : list)
        if (!converters.count(s.charset))
            converters[s.charset] = iconv_open("UTF-16LE", s.charset.c_str());
    for (auto _ : state) {
        for (const Subject &s : list) {
            const QByteArray bytes = s.q ? decode::quotedPrintableBytes(s.payload, true) : decode::base64Bytes(s.payload);
            benchmark::DoNotOptimize(iconvToText(converters[s.charset], bytes));
        }
    }
    for (auto &[name, cd] : converters)
        iconv_close(cd);
    state.SetItemsProcessed(state.iterations() * list.size());
}
BENCHMARK(Base64PlusIconvSubjects)->Unit(benchmark::kMillisecond);

struct BodyCharset {
    const char *label;
    const char *iconvName;
};
constexpr BodyCharset kBodyCharsets[] = {
    {"UTF-8", "UTF-8"}, {"Shift_JIS", "CP932"}, {"EUC-JP", "EUC-JP-MS"}, {"ISO-2022-JP", "ISO-2022-JP"}};

// A newsletter-like body cut at a line end just below 1 MiB, in the charset of `index`.
const QByteArray &body(int index)
{
    static std::map<int, QByteArray> bodies;
    QByteArray &b = bodies[index];
    if (b.isEmpty())
        b = newsletterBody(kBodyCharsets[index].iconvName, kBodySize);
    return b;
}

void BodyText(benchmark::State &state)
{
    const BodyCharset &cs = kBodyCharsets[state.range(0)];
    const QByteArray &b = body(int(state.range(0)));
    state.SetLabel(cs.label);
    for (auto _ : state)
        benchmark::DoNotOptimize(decode::bodyText(b, "8bit", cs.label, false));
    state.SetBytesProcessed(state.iterations() * b.size());
}
BENCHMARK(BodyText)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void IconvBody(benchmark::State &state)
{
    const BodyCharset &cs = kBodyCharsets[state.range(0)];
    const QByteArray &b = body(int(state.range(0)));
    state.SetLabel(cs.label);
    iconv_t cd = iconv_open("UTF-16LE", cs.iconvName);
    for (auto _ : state)
        benchmark::DoNotOptimize(iconvToText(cd, b));
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * b.size());
}
BENCHMARK(IconvBody)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
