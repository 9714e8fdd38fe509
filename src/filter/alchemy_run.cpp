/*
 * Marks junk in the shared mail table for the accounts that join the alchemy run, after clearing
 * the mark of every slot.
 */
#include "filter/alchemy_run.h"

#include "settings/settings_store.h"

namespace filter {

bool takesPartInAlchemy(int account)
{
    bool ok = false;
    // A missing setting falls back to "1", so accounts take part by default; text that is not a
    // number counts as not taking part.
    const int value = settings::readSetting(settings::numberedKey(QStringLiteral("Alc"), account), QStringLiteral("1"))
                          .trimmed()
                          .toInt(&ok);
    return ok && value == 1;
}

int markJunk(pop3::MailTable &table, const std::function<bool(int account)> &takesPart,
             const JunkEvaluation &evaluate)
{
    for (int a = 1; a <= table.accountCount(); ++a)
        for (int m = 1; m <= table.capacity(); ++m)
            table.entry(m, a).junkMark = 0;
    int matches = 0;
    for (int a = 1; a <= table.accountCount(); ++a) {
        if (!takesPart(a))
            continue;
        // mailCount may exceed the table's slots, and only the existing slots are evaluated.
        const int listed = qMin<int>(table.check(a).mailCount, table.capacity());
        for (int m = 1; m <= listed; ++m) {
            pop3::MailEntry &e = table.entry(m, a);
            const int k = evaluate(e);
            if (k >= 1) {
                e.junkMark = -1;
                matches += k;
            }
        }
    }
    return matches;
}

} // namespace filter
