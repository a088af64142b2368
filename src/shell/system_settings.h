// The settings dialog's logic: its tables (colour entries and schemes, the indicator tree, the start-up
// lists), the rule that turns a box's text into a setting, the preview's blink, the opening from the two
// files and the OK of the page showing. The dialog window copies this into its controls.
#pragma once

#include "chart/chart_state.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace shell {

using SettingField = qint16 chart::SysSet::*;

// ---- Colour page.

// The 15 entries of the colour list; entry `position` edits ColorSet slot position + 1.
const QStringList& colorEntryNames();
constexpr int colorSlotOfEntry(int position) {
    return position + 1;
}
// "自定义", "黑白色", "红黑色".
const QStringList& colorSchemeNames();
// Puts the colours of fixed scheme 1 or 2 into the table; slots 0, 5 and 6 (and any other position) keep
// theirs.
void applyColorScheme(int position, chart::ColorTable& colours);

// ---- Indicator page.

inline const QString IndicatorRootKey = QStringLiteral("R");
inline const QString IndicatorRootText = QStringLiteral("指标");
constexpr int ParameterRows = 6;

struct IndicatorNode {
    QString key;
    QString text;
    QStringList captions;             // row captions, rows 0 to n - 1
    std::vector<SettingField> fields; // the settings those rows show and set
};
// The six children of the tree, keys "C1" to "C4", "C6", "C7", in tree order.
const std::vector<IndicatorNode>& indicatorNodes();
// The child of that key; nullptr for the root and any other key.
const IndicatorNode* indicatorNode(const QString& key);

// What a click on a child node puts into the parameter rows: its captions and values (plain decimal).
struct ParameterRowsShown {
    QStringList captions;
    QStringList texts;
    int count() const { return int(texts.size()); }
};
// Empty for the root or an unknown key: the rows stay as they are.
std::optional<ParameterRowsShown> parameterRowsFor(const QString& key, const chart::SysSet& settings);

// ---- Start-up page: the five lists, top to bottom.

enum StartupList { KLineList, OverlayList, SubChartList, PanesList, GridList, StartupListCount };
struct StartupListTable {
    QString label;
    QStringList entries;
    QStringList stored; // the name each entry stores; empty for the lists that store the position
};
const std::array<StartupListTable, StartupListCount>& startupLists();
// The position whose entry text equals `text`, else -1 (an editable list's typed-over text).
int positionOfText(const QStringList& entries, const QString& text);
// The positions the opening chooses for the settings (-1 for none).
std::array<int, StartupListCount> startupPositions(const chart::SysSet& settings);

// ---- Days page: "画面天数:", "移动天数:", "画面预留天数:".
enum DayBox { ScreenDaysBox, MoveDaysBox, ReservedDaysBox, DayBoxCount };
const QStringList& dayBoxLabels();
SettingField dayField(DayBox box);

// A box's text as a setting: its leading number (blanks anywhere skipped), rounded halves to even; empty
// when that is outside 16 bits, and the setting then keeps its value.
std::optional<qint16> settingFromText(const QString& text);

// ---- The preview's blink: the whole preview for 7 ticks, then the chosen entry's part hidden for 3.

struct PreviewBlink {
    enum Step { Draw, Hide };
    bool BlinkOn = false;
    qint16 BlinkTicks = 0;
    Step tick();
};

// ---- Opening and OK.

enum SystemSetPage { ColourPage, IndicatorPage, StartupPage, DaysPage };

// What the opening puts into the controls.
struct SystemSetForm {
    chart::SysSet settings; // the settings file's values, empty names filled in
    chart::ColorTable WorkColors{};
    std::array<int, StartupListCount> positions{};
    std::array<QString, DayBoxCount> days;
};
// Reads set1.dat over `current` (a missing file keeps it), gives the empty names their defaults, and reads
// Color1.dat (or the built-in colours) into a fresh working table.
SystemSetForm openSystemSet(const QString& programFolder, const chart::SysSet& current);

// The controls at OK.
struct SystemSetEdits {
    int page = ColourPage;
    chart::ColorTable WorkColors{};
    QString selectedNode; // key of the selected tree node; empty when none
    std::array<QString, ParameterRows> rows;
    std::array<int, StartupListCount> positions{-1, -1, -1, -1, -1};
    std::array<QString, DayBoxCount> days;
};

// What OK stores: the colour table into Color1.dat (page 0) or the settings into set1.dat (any other).
struct SystemSetStore {
    bool colours = false;
    chart::SysSet settings;
    chart::ColorTable ColorSet{};
};
SystemSetStore storeOnOk(const SystemSetEdits& edits, const chart::SysSet& settings,
                         const chart::ColorTable& ColorSet);

// Writes the one file; only once it is written do the new values go into `shared`. On failure `shared`
// keeps its values, the old file stays, and `message` names the file and the reason.
struct StoreOutcome {
    bool stored = false;
    QString message;
};
StoreOutcome writeStore(chart::ChartShared& shared, const SystemSetStore& store);

} // namespace shell
