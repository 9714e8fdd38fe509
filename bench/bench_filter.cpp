// The alchemy run's filter work: 10,000 listed messages against the default rules.

#include "filter/junk_rules.h"
#include "filter/rule_lines.h"
#include "settings/list_files.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Builds `count` entries that cycle through four senders and five subjects, so each sender and
// subject pair repeats only every 20 entries; the empty subject is one of the five.
std::vector<pop3::MailEntry> mailbox(int count)
{
    const QString senders[] = {
        QStringLiteral("Online Pharmacy <deals@spam.example.com>"),
        QStringLiteral("山田 太郎 <taro@example.jp>"),
        QStringLiteral("newsletter@shop.example.co.jp"),
        QStringLiteral("ｶﾌﾞｼｷｶﾞｲｼｬ <info@example.jp>"),
    };
    const QString subjects[] = {
        QStringLiteral("Re: Your account statement for May 2024 is now available online"),
        QStringLiteral("【未承認広告※】今だけ全品半額！お見逃しなく"),
        QStringLiteral("来週の会議の件"),
        QStringLiteral("Invoice #12345 attached"),
        QString(),
    };
    std::vector<pop3::MailEntry> mails(count);
    for (int i = 0; i < count; ++i) {
        mails[i].fromText = senders[i % 4];
        mails[i].subjectText = subjects[i % 5];
        // Every third entry (i = 0, 3, 6, …) is marked -1; the rest are 0.
        mails[i].hasAttach = (i % 3 == 0) ? -1 : 0;
    }
    return mails;
}

void BM_FilterDefaultRules(benchmark::State &state)
{
    const std::vector<pop3::MailEntry> mails = mailbox(int(state.range(0)));
    const QStringList filterLines = filter::splitRuleLines(settings::defaultFilterText());
    const QStringList exemptLines = {QStringLiteral("boss@example.jp"), QStringLiteral("family@example.jp")};
    int junk = 0;
    for (auto _ : state) {
        // The rules are built inside the timed loop, so each iteration's time includes reading the
        // rule lines as well as matching.
        const filter::JunkRules rules(filterLines, exemptLines);
        // Reset each pass so the counter reports one pass's count rather than a sum over
        // iterations.
        junk = 0;
        for (const pop3::MailEntry &m : mails)
            junk += rules.matchCount(m) > 0 ? 1 : 0;
        benchmark::DoNotOptimize(junk);
    }
    state.counters["junk"] = junk;
    // Throughput is messages per second: the mailbox size times the iterations run.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FilterDefaultRules)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
