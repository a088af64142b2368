// The chart settings of set1.dat (SysSet) and the colour table of Color1.dat (ColorSet), both kept in the
// program folder as one value per line in code page 936.
#pragma once

#include "platform/picture.h"

#include <QString>
#include <array>

namespace platform {
class ItemReader;
}

namespace chart {

// The names new windows fall back on; "Vol--量线" is the sub-chart key that the indicators know.
inline const QString DefaultKLineType = QStringLiteral("蜡烛线");
inline const QString DefaultMainIndex = QStringLiteral("主图不叠加");
inline const QString DefaultSubIndex = QStringLiteral("Vol--量线");

// The sub-chart key as stored: the bare "量线" of older files matches no indicator and means the volume.
QString normalisedSubIndex(const QString& name);

// The 25 values of set1.dat in file order. The initial values are the built-in settings of a fresh
// installation; a missing file keeps them.
struct SysSet {
    QString KLineType = DefaultKLineType;
    QString MainIndex = DefaultMainIndex;
    QString SubIndex = DefaultSubIndex;
    qint16 StartPics = 0;    // 1: new windows show the sub-chart pane
    qint16 AxisType = 0;     // 0 none, 1 percent, 2 golden
    qint16 ReservedDays = 0; // empty slots right of the newest bar, less 2
    qint16 MoveDays = 10;
    qint16 KdjN = 9;
    qint16 KdjM = 9;
    qint16 RsiShort = 6;
    qint16 RsiLong = 21;
    qint16 MacdShort = 12;
    qint16 MacdLong = 26;
    qint16 MacdDea = 9;
    qint16 ExpmaShort = 13;
    qint16 ExpmaLong = 55;
    qint16 Ma1 = 5;
    qint16 Ma2 = 10;
    qint16 Ma3 = 20;
    qint16 Ma4 = 30;
    qint16 Ma5 = 60;
    qint16 Drawp1 = 10;
    qint16 Drawp2 = 20;
    qint16 Drawp3 = 30;
    qint16 ScreenDays = 180;

    bool operator==(const SysSet&) const = default;
};

// Fills the values from the program folder's set1.dat. Each value that cannot be read keeps what it held,
// so a missing file changes nothing and a short file only its first lines.
void ReadSysSet(const QString& programFolder, SysSet& settings);
// The same from the file's items.
void ReadSysSet(platform::ItemReader& file, SysSet& settings);
// Writes the 25 values whole; false (and the old file kept, the reason in `error` when given) when the
// file cannot be written.
bool SaveSysSet(const QString& programFolder, const SysSet& settings, QString* error = nullptr);

// Slots of the colour table; 0, 5 and 6 are not used.
enum ColorSlot {
    ColorBack = 1,
    ColorText = 2,
    ColorUp = 3,
    ColorDown = 4,
    ColorLine1 = 7,
    ColorLine2 = 8,
    ColorLine3 = 9,
    ColorLine4 = 10,
    ColorLine5 = 11,
    ColorLine6 = 12,
    ColorLine7 = 13,
    ColorLine8 = 14,
    ColorGrid = 15,
};
constexpr int ColorSlots = 16;
using ColorTable = std::array<platform::Color, ColorSlots>;

// The built-in colour of a used slot; 0 for slots 0, 5 and 6.
platform::Color defaultColor(int slot);

// Fills slots 1 to 15 from Color1.dat; a line that cannot be read leaves its slot. Without the file, the
// built-in colours go into the used slots and slots 5 and 6 stay as they were; nothing is written.
void ReadColorSet(const QString& programFolder, ColorTable& colours);
// Slots 1 to 15 from the file's items.
void ReadColorSet(platform::ItemReader& file, ColorTable& colours);
// Writes slots 1 to 15 whole; false (and the old file kept, the reason in `error` when given) when the
// file cannot be written.
bool SaveColorSet(const QString& programFolder, const ColorTable& colours, QString* error = nullptr);

QString sysSetPath(const QString& programFolder);
QString colorSetPath(const QString& programFolder);

} // namespace chart
