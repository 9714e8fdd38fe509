/*
 * Holds both programs' default texts for the general and state keys, in a table built on first
 * use, and reads int16 options with them. defaultValue derives "ZapoBottom" from the primary
 * screen instead of the table and gives an empty text for any unknown key. readOption hands that
 * default, parsed, to readInt16 as the fallback for a missing or non-numeric value.
 */
#include "settings/general_settings.h"

#include "platform/twips.h"
#include "settings/settings_store.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace settings {
namespace {

// The default texts of one key: the checker's and the editor's.
struct Defaults {
    QString checker;
    QString editor;
};

QHash<QString, Defaults> buildDefaults()
{
    QHash<QString, Defaults> d;
    // Gives one key the same default in both programs.
    auto same = [&d](const QString &key, const QString &value) { d.insert(key, {value, value}); };
    same(QStringLiteral("accountno"), QStringLiteral("0"));
    for (int i = 1; i <= 12; ++i)
        same(QStringLiteral("Option%1value").arg(i), QStringLiteral("0"));
    // "Option3value" is 0 like the other switches: a store that has never held it (a new one)
    // shows error boxes; a store saved before keeps the value it holds.
    d.insert(QStringLiteral("Option4value"), {QStringLiteral("1"), QStringLiteral("0")});
    // Both inserts replace the loop's "0" entries, because QHash::insert overwrites an existing
    // key.
    d.insert(QStringLiteral("Option6value"), {QStringLiteral("0"), QStringLiteral("1")});
    same(QStringLiteral("Checktimerval"), QStringLiteral("0"));
    same(QStringLiteral("Closetimerval"), QStringLiteral("0"));
    same(QStringLiteral("Timeupval"), QStringLiteral("1"));
    for (const char *path : {"Mailerdir1", "Mailerdir2", "Wavdir", "Wavdir_alc"})
        same(QString::fromLatin1(path), QString());
    for (int slot = 0; slot < kHotKeySlots; ++slot)
        same(numberedKey(QStringLiteral("Hotkeynum"), slot), QString::number(113 + slot));
    same(QStringLiteral("Pomkucnt"), QStringLiteral("0"));
    same(QStringLiteral("ItemFlag"), QStringLiteral("0"));
    same(QStringLiteral("ItemX"), QStringLiteral("0"));
    same(QStringLiteral("ItemY"), QStringLiteral("0"));
    // Six widths, one for each stored list column.
    const int gridWidths[] = {260, 260, 130, 2740, 4770, 300};
    for (int col = 0; col < 6; ++col)
        same(numberedKey(QStringLiteral("grdWidth"), col), QString::number(gridWidths[col]));
    same(QStringLiteral("frmWidth"), QStringLiteral("8730"));
    same(QStringLiteral("frmHeight"), QStringLiteral("4710"));
    return d;
}

const QHash<QString, Defaults> &defaults()
{
    // Built on the first call only; initialising a function-local static is thread-safe.
    static const QHash<QString, Defaults> table = buildDefaults();
    return table;
}

} // namespace

QString defaultValue(const QString &key, Program program)
{
    if (key == QLatin1String("ZapoBottom")) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a screen there is nothing to measure, so the default is "0".
        if (!screen)
            return QStringLiteral("0");
        const int tppY = platform::twipsPerPixelY();
        // A 1080-pixel screen at 15 twips per pixel gives (16200 + 1860) / 2 = 9030.
        return QString::number(defaultZapoBottom(screen->geometry().height() * tppY, tppY));
    }
    const auto it = defaults().constFind(key);
    // An unknown key's empty default parses to 0 in readOption.
    if (it == defaults().constEnd())
        return QString();
    return program == Program::Checker ? it->checker : it->editor;
}

qint16 readOption(const QString &key, Program program)
{
    return readInt16(key, defaultValue(key, program).toShort());
}

qint16 defaultZapoBottom(int screenHeightTwips, int twipsPerPixelY)
{
    return static_cast<qint16>((screenHeightTwips + 124 * twipsPerPixelY) / 2);
}

qint16 readHotKeyNumber(int slot)
{
    // The hot-key defaults are the same for both programs.
    return readOption(numberedKey(QStringLiteral("Hotkeynum"), slot), Program::Checker);
}

void writeHotKeyNumber(int slot, qint16 number)
{
    writeInt16(numberedKey(QStringLiteral("Hotkeynum"), slot), number);
}

} // namespace settings
