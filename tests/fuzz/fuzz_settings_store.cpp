// The settings store as the programs read it, over any file content: the whole of the
// checker's load, every account record with its password, and the numeric forms.

#include "fuzz_input.h"
#include "settings/account.h"
#include "settings/checker_options.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each input gets a store file of its own path: the reader then never takes the previous
// input's cached values for this one's.
QString freshStoreFolder()
{
    static QTemporaryDir root;
    static quint64 serial = 0;
    static QString previous;
    if (!previous.isEmpty())
        QDir(previous).removeRecursively();
    previous = root.filePath(QString::number(++serial));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(previous + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(previous + QStringLiteral("/data")));
    QDir().mkpath(previous + QStringLiteral("/config/pomkucheck"));
    return previous;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    freshStoreFolder();
    {
        QFile file(settings::storeFilePath());
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(fuzz::bytesOf(data, size));
    }
    settings::reloadStore();

    const settings::CheckerOptions options = settings::readCheckerOptions(1024, 768, 15, 15);
    // The list files live in the data folder, which no store value can point elsewhere.
    fuzz::require(options.filterLines == settings::splitCrLf(settings::defaultFilterText()), "filter read from elsewhere");
    // The account records named by the count, and one beyond.
    const int accounts = qBound(0, int(options.accountCount), 4);
    for (int n = 1; n <= accounts + 1; ++n) {
        const settings::Account a = settings::loadadata(n);
        const QString stored = settings::readSetting(settings::numberedKey(QStringLiteral("Passw"), n));
        // One character per number and its space at most: a stored password never grows.
        fuzz::require(a.Passw.size() <= stored.count(u' '), "password longer than its numbers");
        if (!settings::hasSetting(settings::numberedKey(QStringLiteral("Portno"), n)))
            fuzz::require(a.Portno == settings::clearadata().Portno, "absent port is not the default");
        if (!settings::hasSetting(settings::numberedKey(QStringLiteral("Alc"), n)))
            fuzz::require(a.Alc == settings::clearadata().Alc, "absent alchemy switch is not the default");
    }
    for (const char *key : {"Pomkucnt", "ItemX", "grdWidth0", "frmWidth", "Hotkeynum0", "Option1value", "Absent"}) {
        const QString k = QString::fromLatin1(key);
        const qint16 measure = settings::readMeasure(k, 7);
        settings::readInt32(k, 7);
        // A value that is absent or no number gives the default, never a value out of thin air.
        bool number = false;
        settings::readSetting(k).toFloat(&number);
        if (!number)
            fuzz::require(settings::readInt16(k, 7) == 7 && measure == 7, "no number read as one");
    }
    return 0;
}
