// The chart's keys and the quick stock search: the view keys of the price pane with the new caption, the
// search frame a typed character opens, the list entry that follows the typed code, and the load on Enter.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace chart {

struct ChartState;
struct ChartShared;
class ChartWindow;

// A key on the price pane: the view key of the Qt key code to KeyBoardDown (any other key does nothing
// there), then the caption for a daily, weekly or monthly chart; the controls show the state.
void pPic1_KeyDown(ChartState& state, ChartShared& shared, ChartWindow& window, int qtKey);

// Whether the typed text of a key opens the quick search: any character but a blank, control characters
// included (Enter, Escape and Backspace open it with that character).
bool OpensQuickSearch(const QString& typed);

// StartQuickSearch: the code box holds the typed character, or nothing for a control character, and the
// search frame shows. The window places the frame, the caret and the focus.
void StartQuickSearch(ChartState& state, const QString& typed);

// The entry the list selects for the code box's text: the first whose first n characters equal the text,
// letter case aside, n the text's length without blanks (U+0020) at its ends. So a text with a blank at
// either end matches nothing, and nor does an empty text (the box a control key opened): the selection
// stays. Empty when none matches.
std::optional<int> QuickSearchMatch(const QStringList& entries, const QString& text);

// What the Enter of the code box loads: Text4 (the caption head) and Text1 (the code).
struct SearchChoice {
    QString Text4;
    QString Text1;
};
// The selected entry is taken when the data source has six-character codes (not 9 or 10) and the entry,
// blanks trimmed, contains the typed text, blanks trimmed, exactly: then Text4 is the trimmed entry and
// Text1 its first six characters. Otherwise the typed text is both.
SearchChoice ResolveSearchEntry(int DataKind, const std::optional<QString>& selectedEntry,
                                const QString& typed);

// Enter in the code box: the text line of the price pane measured, the code without control characters,
// lower-cased and resolved against the selected entry (none when the list has no single selection), the
// stock loaded and the chart redrawn. With nothing typed (blanks aside) the frame closes, the box shows the
// chart's code again and nothing loads: the chart keeps its stock and drawings. The window gives the focus
// to the price pane after.
void LoadSearchedStock(ChartState& state, ChartShared& shared, ChartWindow& window,
                       const std::optional<QString>& selectedEntry);

} // namespace chart
