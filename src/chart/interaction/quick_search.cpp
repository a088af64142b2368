// The chart's keys and the quick stock search.
#include "chart/interaction/quick_search.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/view_keys.h"
#include "platform/blanks.h"

namespace chart {

namespace {

// The two futures sources, whose codes are not six characters.
bool hasSixCharacterCodes(int DataKind) {
    return DataKind != 9 && DataKind != 10;
}

constexpr int CodeLength = 6;

} // namespace

void pPic1_KeyDown(ChartState& state, ChartShared& shared, ChartWindow& window, int qtKey) {
    ChartCommands(state, shared, window).KeyBoardDown(viewKeyOf(qtKey));
    // The arrow keys change BarsShown, which the caption counts.
    if (state.Period >= 1 && state.Period <= 3)
        state.SetCaption(state.Period);
    window.showState();
}

bool OpensQuickSearch(const QString& typed) {
    return !typed.isEmpty() && typed != QStringLiteral(" ");
}

void StartQuickSearch(ChartState& state, const QString& typed) {
    // A control character opens the frame but is not kept: the box then starts empty.
    state.Text1 = platform::withoutControlCharacters(typed);
    state.Frame1Visible = true;
}

std::optional<int> QuickSearchMatch(const QStringList& entries, const QString& text) {
    const qsizetype n = platform::trimBlanks(text).size();
    // Every entry starts with nothing: an empty box is no choice of the first stock.
    if (text.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (QStringView(entries[i]).left(n).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return std::nullopt;
}

SearchChoice ResolveSearchEntry(int DataKind, const std::optional<QString>& selectedEntry,
                                const QString& typed) {
    if (hasSixCharacterCodes(DataKind) && selectedEntry) {
        const QString entry = platform::trimBlanks(*selectedEntry);
        if (entry.contains(platform::trimBlanks(typed), Qt::CaseSensitive))
            return {entry, entry.left(CodeLength)};
    }
    return {typed, typed};
}

void LoadSearchedStock(ChartState& state, ChartShared& shared, ChartWindow& window,
                       const std::optional<QString>& selectedEntry) {
    // A control key opened the frame and nothing followed: leaving it is no load (a load drops the
    // drawings), and the box shows the code the period keys and the diary read.
    if (platform::trimBlanks(platform::withoutControlCharacters(state.Text1)).isEmpty()) {
        state.Text1 = state.LoadedCode;
        state.Frame1Visible = false;
        window.showState();
        return;
    }
    state.MeasureTextRatio(window.picture(ChartPicture::pPic1));
    // The index entries of the list are lower case ("1a0001 上证指数"); the loader upper-cases the code.
    state.Text1 = platform::withoutControlCharacters(state.Text1).toLower();
    const SearchChoice choice = ResolveSearchEntry(shared.source.DataKind, selectedEntry, state.Text1);
    state.Text4 = choice.Text4;
    state.Text1 = choice.Text1;
    state.LoadStock(shared, window);
    window.Form_Resize();
}

} // namespace chart
