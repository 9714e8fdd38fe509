/*
 * Builds the checker's snapshot of the store and writes the popup list's layout back.
 * readCheckerOptions reloads the store first, then reads every key with the checker's defaults,
 * the two list files split at CR LF, and the mascot's edges derived from the screen size.
 * saveListLayout writes all six column widths and the window size inside one WriteBatch, so the
 * file is replaced once.
 */
#include "settings/checker_options.h"

#include "settings/general_settings.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

namespace settings {
namespace {

// Uses the checker's defaults, so a missing "Option4value" reads as 1 here and "Option6value" as
// 0.
qint16 option(const QString &key)
{
    return readOption(key, Program::Checker);
}

// The 16-bit twips of the mascot's position; a screen too large for them is clamped.
qint16 clampTwips(qint64 twips)
{
    // 40000 twips becomes 32767 and a negative value becomes 0.
    return qint16(qBound(qint64(0), twips, qint64(32767)));
}

} // namespace

QStringList splitCrLf(const QString &text)
{
    // Splitting an empty QString would give one empty line, not none.
    if (text.isEmpty())
        return {};
    return text.split(QStringLiteral("\r\n"));
}

CheckerOptions readCheckerOptions(int screenWidthPx, int screenHeightPx, int twipsPerPixelX, int twipsPerPixelY)
{
    // Picks up whatever another process wrote since the last read.
    reloadStore();
    CheckerOptions o;
    // A missing or non-numeric value gives 0; anything else is held to 0..99999.
    o.junkCounter = qBound(0, readInt32(QStringLiteral("Pomkucnt"), 0), 99999);
    o.itemFlag = option(QStringLiteral("ItemFlag"));
    o.itemX = readMeasure(QStringLiteral("ItemX"), 0);
    o.itemY = readMeasure(QStringLiteral("ItemY"), 0);
    // A negative stored count reads as 0.
    o.accountCount = qMax<qint16>(0, option(QStringLiteral("accountno")));
    // Slot 0 of optionValues is never read and stays 0.
    for (int n = 1; n <= kOptionCount; ++n)
        o.optionValues[size_t(n)] = option(QStringLiteral("Option%1value").arg(n));
    // A missing filter file gives the default rules, and a missing exempt file gives no lines.
    o.filterLines = splitCrLf(readListFile(kFilterFileName, defaultFilterText()));
    o.exemptLines = splitCrLf(readListFile(kExemptFileName, QString()));
    o.checkTimerVal = option(QStringLiteral("Checktimerval"));
    o.closeTimerVal = option(QStringLiteral("Closetimerval"));
    o.timeupVal = option(QStringLiteral("Timeupval"));
    // Worked in 64 bits, then clamped: a 768-pixel screen at 15 twips per pixel gives (11520 +
    // 1860) / 2 = 6690. It is used only when "ZapoBottom" is absent or not a number.
    const qint64 defaultBottom = (qint64(screenHeightPx) * twipsPerPixelY + 124LL * twipsPerPixelY) / 2;
    o.zapoBottom = readInt16(QStringLiteral("ZapoBottom"), clampTwips(defaultBottom));
    // Recomputed on each read and never taken from the store: 1024 pixels at 15 gives 984 × 15 =
    // 14760.
    o.zapoRight = clampTwips(qint64(screenWidthPx - 40) * twipsPerPixelX);
    o.mailerDir1 = readSetting(QStringLiteral("Mailerdir1"));
    o.mailerDir2 = readSetting(QStringLiteral("Mailerdir2"));
    o.wavDir = readSetting(QStringLiteral("Wavdir"));
    o.wavDirAlc = readSetting(QStringLiteral("Wavdir_alc"));
    for (int slot = 0; slot < kHotKeySlots; ++slot)
        o.hotKeyNumbers[size_t(slot)] = readHotKeyNumber(slot);
    for (int col = 0; col < kListColumns; ++col) {
        const QString key = numberedKey(QStringLiteral("grdWidth"), col);
        o.gridWidths[size_t(col)] = readInt16(key, defaultValue(key, Program::Checker).toShort());
    }
    o.frmWidth = readMeasure(QStringLiteral("frmWidth"), 8730);
    o.frmHeight = readMeasure(QStringLiteral("frmHeight"), 4710);
    return o;
}

int visibleMessageRows(int gridHeightPx, int rowHeightPx)
{
    // A row height below 1 counts as 1. A 200-pixel grid with 20-pixel rows gives 10 − 1 = 9 rows.
    return gridHeightPx / qMax(1, rowHeightPx) - 1;
}

int storedColumnWidth(const ListLayout &layout, int col)
{
    int width = layout.columnWidths[size_t(col)];
    // With 12 messages listed and 9 rows visible, a scroll bar is shown, so column 4 is stored 180
    // twips wider.
    if (col == 4 && layout.listedMessages > visibleMessageRows(layout.gridHeightPx, layout.rowHeightPx))
        width += kScrollBarTwips;
    return width;
}

void saveListLayout(const ListLayout &layout)
{
    // The batch's destructor at the end of the function flushes every write at once. Unchanged
    // values cause no write.
    const WriteBatch batch;
    for (int col = 0; col < kListColumns; ++col)
        writeSetting(numberedKey(QStringLiteral("grdWidth"), col), QString::number(storedColumnWidth(layout, col)));
    writeMeasure(QStringLiteral("frmWidth"), layout.windowWidth);
    writeMeasure(QStringLiteral("frmHeight"), layout.windowHeight);
}

} // namespace settings
