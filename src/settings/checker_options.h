#pragma once
// The checker's reading of the store: every general setting, both list files and its own
// saved state (loadoption), and the storing of the popup list's layout (saveListLayout).
// Applying the values to the windows and timers is the list window's part.

#include <QString>
#include <QStringList>

#include <array>

namespace settings {

constexpr int kListColumns = 6; // stored widths of list columns 0..5
constexpr int kOptionCount = 12;

struct CheckerOptions {
    qint32 junkCounter = 0;     // "Pomkucnt"
    qint16 itemFlag = 0;        // "ItemFlag"
    qint16 itemX = 0;           // "ItemX", twips
    qint16 itemY = 0;           // "ItemY", twips
    qint16 accountCount = 0;    // "accountno"
    std::array<qint16, kOptionCount + 1> optionValues{}; // [1..12]
    QStringList filterLines;
    QStringList exemptLines;
    qint16 checkTimerVal = 0;   // minutes
    qint16 closeTimerVal = 0;   // seconds
    qint16 timeupVal = 1;       // minutes
    qint16 zapoBottom = 0;      // twips
    qint16 zapoRight = 0;       // twips
    QString mailerDir1;
    QString mailerDir2;
    QString wavDir;
    QString wavDirAlc;
    std::array<qint16, 6> hotKeyNumbers{};
    std::array<qint16, kListColumns> gridWidths{};
    qint16 frmWidth = 0;        // twips
    qint16 frmHeight = 0;       // twips

    bool option(int n) const { return n >= 1 && n <= kOptionCount && optionValues[size_t(n)] != 0; }
    const QString &mailerDir(int index) const { return index == 1 ? mailerDir1 : mailerDir2; }
};

// Cut at every CR LF; a lone CR or LF stays inside its line; an empty text gives no lines.
QStringList splitCrLf(const QString &text);

// Reads everything the checker takes from the store, in the order the store is read at
// start and after the options editor. Screen size in pixels and twips per pixel give the
// mascot's default bottom edge and its right edge.
CheckerOptions readCheckerOptions(int screenWidthPx, int screenHeightPx, int twipsPerPixelX, int twipsPerPixelY);

// What the list window looks like when its layout is stored.
struct ListLayout {
    std::array<int, kListColumns> columnWidths{}; // twips, as displayed
    int gridHeightPx = 0;
    int rowHeightPx = 1;
    int listedMessages = 0;                        // message rows in the grid
    double windowWidth = 0;                        // twips
    double windowHeight = 0;                       // twips
};

// Column 4 that a vertical scroll bar narrowed is stored at its full width.
constexpr int kScrollBarTwips = 180;

// Whole message rows that fit under the header row.
int visibleMessageRows(int gridHeightPx, int rowHeightPx);

// The width stored for a column: column 4 gets back what a vertical scroll bar took.
int storedColumnWidth(const ListLayout &layout, int col);

void saveListLayout(const ListLayout &layout);

} // namespace settings
