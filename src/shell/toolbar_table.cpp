// The toolbar's buttons and the entries of its two drop-down lists.
#include "shell/toolbar_table.h"

namespace shell {

// Builds the table on the first call, in a function-local static that C++ initialises once even
// across threads. Every later call returns the same vector, so the pointers that toolbarButton
// hands out stay valid for the rest of the program.
const std::vector<ToolbarButton>& ToolbarButtons() {
    using K = ButtonKind;
    static const std::vector<ToolbarButton> buttons = [] {
        // One button in literal form: key and tip are read as UTF-8, the shortcut as Latin-1, and
        // the shortcut is an empty string where the button has none.
        struct Row {
            const char* key;
            const char* tip;
            K kind;
            const char* shortcut;
        };
        // The commands of the toolbar alone take Alt and a digit, left to right.
        const Row rows[ToolbarButtonCount] = {
            {"新建K线分析图", "新建K线分析图", K::Push, ""},
            {"", "", K::Separator, ""},
            {"打印", "打印", K::Push, ""},
            {"", "", K::Separator, ""},
            {"日线", "日线", K::Group, "Alt+1"},
            {"周线", "周线", K::Group, "Alt+2"},
            {"月线", "月线", K::Group, "Alt+3"},
            {"指标选择", "指标选择", K::DropDown, ""},
            {"K线类型", "K 线类型", K::DropDown, ""},
            {"K线倒置", "K线倒置", K::Toggle, "Alt+4"},
            {"", "", K::Separator, ""},
            {"GANN化计算器", "GANN化计算器", K::Toggle, ""},
            {"时间圆图", "时间圆图", K::Toggle, ""},
            {"价格圆图", "价格圆图", K::Toggle, ""},
            {"时间计算器", "时间计算器", K::Toggle, ""},
            {"操盘日记", "操盘日记", K::Push, "Alt+5"},
            {"帐户管理", "帐户管理", K::Push, "Alt+6"},
            {"", "", K::Separator, ""},
            {"底循环", "底循环", K::Push, "Alt+7"},
            {"顶循环", "顶循环", K::Push, "Alt+8"},
            {"删除最新一画线", "取消上一画线", K::Push, "Alt+9"},
            {"清除画线", "清除所有画线", K::Push, "Alt+0"},
        };
        std::vector<ToolbarButton> out;
        // Positions are 1-based: the row at index i becomes position i + 1, so the first row is
        // position 1 and the last is position 22.
        for (int i = 0; i < ToolbarButtonCount; ++i)
            out.push_back({i + 1, QString::fromUtf8(rows[i].key), QString::fromUtf8(rows[i].tip),
                           rows[i].kind, QString::fromLatin1(rows[i].shortcut)});
        return out;
    }();
    return buttons;
}

const ToolbarButton* toolbarButton(int position) {
    const auto& buttons = ToolbarButtons();
    // Position p maps to index p - 1, so position 9 gives index 8. Positions 0, 23 and negatives
    // fail the range test and give nullptr instead of reading outside the vector.
    return position >= 1 && position <= ToolbarButtonCount ? &buttons[size_t(position - 1)] : nullptr;
}

int toolbarPosition(const QString& key) {
    // Separators have empty keys, so without this early return an empty key would match the first
    // separator and report position 2.
    if (key.isEmpty())
        return 0;
    // Scans in position order and returns the first button whose key matches exactly. 0 also means
    // "not found", because no button has position 0.
    for (const ToolbarButton& b : ToolbarButtons()) {
        if (b.key == key)
            return b.position;
    }
    return 0;
}

const std::vector<ListEntry>& KLineTypeEntries() {
    static const std::vector<ListEntry> entries = [] {
        std::vector<ListEntry> out;
        // Each style's key and shown text are the same string, so choosing an entry sends exactly
        // what the list shows.
        for (const char* name : {"蜡烛线", "价格线", "美国线", "江恩柱", "混沌K线", "高低价线"})
            out.push_back({QString::fromUtf8(name), QString::fromUtf8(name)});
        return out;
    }();
    return entries;
}

const std::vector<ListEntry>& IndicatorEntries() {
    static const std::vector<ListEntry> entries = [] {
        // Both dividers show 21 hyphens. Their keys differ ("--" and "--2"), so every key in the
        // list is distinct.
        const QString divider(21, QLatin1Char('-'));
        // Makes an entry whose key and text are both the given UTF-8 string.
        auto same = [](const char* s) { return ListEntry{QString::fromUtf8(s), QString::fromUtf8(s)}; };
        return std::vector<ListEntry>{
            same("不显示"),
            same("Vol--量线"),
            same("Kdj--随机指标"),
            same("Rsi--相对强弱指标"),
            same("Macd--指数平滑均线"),
            same("Bns--买卖指示"),
            same("Pbns--短期波动"),
            {QStringLiteral("--"), divider},
            {QStringLiteral("主图不叠加"), QStringLiteral("不显示")},
            same("Ma--平均价线"),
            same("Expma--指数平均线"),
            same("Drawp--趋势线"),
            same("Vek--高低通道"),
            same("VekP--Vek氏通道"),
            {QStringLiteral("--2"), divider},
            {QStringLiteral("买卖系统1"), QStringLiteral("买卖系统1        (BS-1)")},
        };
    }();
    // Built on the first call and shared like the other tables, so callers may keep references to
    // the entries.
    return entries;
}

} // namespace shell
