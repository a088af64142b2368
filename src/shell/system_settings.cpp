// The settings dialog's tables, its text rule, the blink, the opening and the OK.
#include "shell/system_settings.h"

#include "platform/rounding.h"
#include "platform/val.h"

#include <QDir>

namespace shell {

using chart::SysSet;

// ------------------------------------------------------------------------------------------ colours

const QStringList& colorEntryNames() {
    // Positions 4 and 5 are separator rows. The order must match colorSlotOfEntry and the cases in
    // HidePreviewItem, since both go by position.
    static const QStringList names{
        QStringLiteral("背景"),  QStringLiteral("文字"),      QStringLiteral("阳线"),
        QStringLiteral("阴线"),  QStringLiteral("---------"), QStringLiteral("---------"),
        QStringLiteral("线条1"), QStringLiteral("线条2"),     QStringLiteral("线条3"),
        QStringLiteral("线条4"), QStringLiteral("线条5"),     QStringLiteral("线条6"),
        QStringLiteral("线条7"), QStringLiteral("线条8"),     QStringLiteral("坐标线"),
    };
    return names;
}

const QStringList& colorSchemeNames() {
    static const QStringList names{QStringLiteral("自定义"), QStringLiteral("黑白色"),
                                   QStringLiteral("红黑色")};
    return names;
}

namespace {

// Splits a 0xRRGGBB value into its bytes; 0x0080FF gives red 0, green 128, blue 255.
constexpr platform::Color hex(quint32 rrggbb) {
    return platform::rgbColor(int(rrggbb >> 16) & 0xff, int(rrggbb >> 8) & 0xff, int(rrggbb) & 0xff);
}

struct SchemeColour {
    int slot;
    quint32 blackOnWhite; // "黑白色"
    quint32 redOnBlack;   // "红黑色"
};

// Each row names the slot it fills and that slot's colour in each fixed scheme. Slots with no row
// are never written by applyColorScheme.
constexpr std::array<SchemeColour, 13> SchemeTable{{
    {chart::ColorBack, 0xFFFFFF, 0x000000},
    {chart::ColorText, 0x000000, 0xFFFFFF},
    {chart::ColorUp, 0xF5787B, 0xFF2D42},
    {chart::ColorDown, 0x8B8B8B, 0x00FFFF},
    {chart::ColorLine1, 0x000080, 0xFFFFFF},
    {chart::ColorLine2, 0xFF0000, 0xFFFF80},
    {chart::ColorLine3, 0xFF80FF, 0xFF80FF},
    {chart::ColorLine4, 0x00FF40, 0x00FF40},
    {chart::ColorLine5, 0xC0C0C0, 0xC0C0C0},
    {chart::ColorLine6, 0x0080FF, 0x0080FF},
    {chart::ColorLine7, 0xE10000, 0xE10000},
    {chart::ColorLine8, 0xD2FDEF, 0xD2FDEF},
    {chart::ColorGrid, 0xF5787B, 0x983A56},
}};

} // namespace

void applyColorScheme(int position, chart::ColorTable& colours) {
    // Position 0 ("自定义") and any unknown position leave the table exactly as it is.
    if (position != 1 && position != 2)
        return;
    for (const SchemeColour& c : SchemeTable)
        colours[size_t(c.slot)] = hex(position == 1 ? c.blackOnWhite : c.redOnBlack);
}

// -------------------------------------------------------------------------------------- indicators

const std::vector<IndicatorNode>& indicatorNodes() {
    // numbered(3) gives "参数1", "参数2", "参数3". Each node's caption count equals its field count, so
    // caption r labels field r.
    const auto numbered = [](int n) {
        QStringList captions;
        for (int r = 1; r <= n; ++r)
            captions << QStringLiteral("参数") + QString::number(r);
        return captions;
    };
    static const std::vector<IndicatorNode> nodes{
        {QStringLiteral("C1"),
         QStringLiteral("随机指标 KDJ"),
         {QStringLiteral("计算期间(9)"), QStringLiteral("平滑参数(9)")},
         {&SysSet::KdjN, &SysSet::KdjM}},
        {QStringLiteral("C2"),
         QStringLiteral("相对强弱指标 RSI"),
         {QStringLiteral("短期期间(6)"), QStringLiteral("长期期间(21)")},
         {&SysSet::RsiShort, &SysSet::RsiLong}},
        {QStringLiteral("C3"),
         QStringLiteral("指数平滑均线 MACD"),
         {QStringLiteral("短期平均线(12)"), QStringLiteral("长期平均线(26)"), QStringLiteral("DEA平均线(9)")},
         {&SysSet::MacdShort, &SysSet::MacdLong, &SysSet::MacdDea}},
        {QStringLiteral("C4"),
         QStringLiteral("指数平均线 EXPMA"),
         {QStringLiteral("短期平均线(13)"), QStringLiteral("长期平均线(55)")},
         {&SysSet::ExpmaShort, &SysSet::ExpmaLong}},
        {QStringLiteral("C6"),
         QStringLiteral("平均价线 MA"),
         numbered(5),
         {&SysSet::Ma1, &SysSet::Ma2, &SysSet::Ma3, &SysSet::Ma4, &SysSet::Ma5}},
        {QStringLiteral("C7"),
         QStringLiteral("趋势线 DRAWP"),
         numbered(3),
         {&SysSet::Drawp1, &SysSet::Drawp2, &SysSet::Drawp3}},
    };
    return nodes;
}

// A linear search of the static vector, so the pointer returned stays valid for the whole run.
const IndicatorNode* indicatorNode(const QString& key) {
    for (const IndicatorNode& node : indicatorNodes()) {
        if (node.key == key)
            return &node;
    }
    return nullptr;
}

std::optional<ParameterRowsShown> parameterRowsFor(const QString& key, const SysSet& settings) {
    const IndicatorNode* node = indicatorNode(key);
    if (!node)
        return std::nullopt;
    ParameterRowsShown rows;
    rows.captions = node->captions;
    // One text per field, read through the member pointer in the node's field order.
    for (SettingField field : node->fields)
        rows.texts << QString::number(settings.*field);
    return rows;
}

// --------------------------------------------------------------------------------- start-up lists

const std::array<StartupListTable, StartupListCount>& startupLists() {
    // For the first three lists, stored runs parallel to entries, so a position indexes both. The
    // last two have no stored names: their position itself is the setting.
    static const std::array<StartupListTable, StartupListCount> lists{{
        {QStringLiteral("K线类型:"),
         {QStringLiteral("蜡烛线"), QStringLiteral("价格线"), QStringLiteral("美国线"),
          QStringLiteral("江恩柱"), QStringLiteral("混沌K线"), QStringLiteral("高低价线"),
          QStringLiteral("江恩蜡烛线")},
         {QStringLiteral("蜡烛线"), QStringLiteral("价格线"), QStringLiteral("美国线"),
          QStringLiteral("江恩柱"), QStringLiteral("混沌K线"), QStringLiteral("高低价线"),
          QStringLiteral("江恩蜡烛线")}},
        {QStringLiteral("主图叠加:"),
         {QStringLiteral("不显示"), QStringLiteral("平均价线"), QStringLiteral("指数平均线"),
          QStringLiteral("趋势线"), QStringLiteral("高低通道"), QStringLiteral("Vek氏通道")},
         {QStringLiteral("主图不叠加"), QStringLiteral("Ma--平均价线"), QStringLiteral("Expma--指数平均线"),
          QStringLiteral("Drawp--趋势线"), QStringLiteral("Vek--高低通道"),
          QStringLiteral("VekP--Vek氏通道")}},
        {QStringLiteral("指标选定:"),
         {QStringLiteral("量线"), QStringLiteral("随机指标"), QStringLiteral("相对强弱指标"),
          QStringLiteral("乖离率"), QStringLiteral("指数平滑均线")},
         {QStringLiteral("Vol--量线"), QStringLiteral("Kdj--随机指标"), QStringLiteral("Rsi--相对强弱指标"),
          QStringLiteral("乖离率"), QStringLiteral("Macd--指数平滑均线")}},
        {QStringLiteral("开机画面:"), {QStringLiteral("显示 1 图"), QStringLiteral("显示 2 图")}, {}},
        {QStringLiteral("坐标选择"),
         {QStringLiteral("不显示坐标线"), QStringLiteral("百分比坐标线"), QStringLiteral("黄金分割坐标线")},
         {}},
    }};
    return lists;
}

// Exact match only; a name the list lacks gives -1.
int positionOfText(const QStringList& entries, const QString& text) {
    return int(entries.indexOf(text));
}

std::array<int, StartupListCount> startupPositions(const SysSet& settings) {
    const auto& lists = startupLists();
    std::array<int, StartupListCount> p{};
    // K-line type and overlay stay -1 when the saved name is not in the list, so neither list
    // shows a choice.
    p[KLineList] = positionOfText(lists[KLineList].stored, settings.KLineType);
    p[OverlayList] = positionOfText(lists[OverlayList].stored, settings.MainIndex);
    // Any name the list does not hold chooses the volume.
    p[SubChartList] = std::max(0, positionOfText(lists[SubChartList].stored, settings.SubIndex));
    // Only 1 selects the second entry; 0 and any other saved value select the first. Likewise an
    // AxisType of 5 falls back to 0.
    p[PanesList] = settings.StartPics == 1 ? 1 : 0;
    p[GridList] = settings.AxisType == 1 || settings.AxisType == 2 ? settings.AxisType : 0;
    return p;
}

// -------------------------------------------------------------------------------------------- days

const QStringList& dayBoxLabels() {
    static const QStringList labels{QStringLiteral("画面天数:"), QStringLiteral("移动天数:"),
                                    QStringLiteral("画面预留天数:")};
    return labels;
}

SettingField dayField(DayBox box) {
    switch (box) {
    case ScreenDaysBox:
        return &SysSet::ScreenDays;
    case MoveDaysBox:
        return &SysSet::MoveDays;
    default:
        // ReservedDaysBox and any out-of-range box both map to ReservedDays.
        return &SysSet::ReservedDays;
    }
}

std::optional<qint16> settingFromText(const QString& text) {
    return platform::toInt16(platform::Val(text));
}

// ------------------------------------------------------------------------------------------- blink

PreviewBlink::Step PreviewBlink::tick() {
    // From a fresh state, ticks 1 to 7 return Draw. The 8th turns the blink on and resets the
    // count, and it and the next two return Hide. The third Hide turns the blink off, so the cycle
    // repeats every 10 ticks as 7 Draw then 3 Hide.
    if (++BlinkTicks >= 8) {
        BlinkOn = true;
        BlinkTicks = 0;
    }
    if (!BlinkOn)
        return Draw;
    if (BlinkTicks == 2) {
        BlinkOn = false;
        BlinkTicks = 0;
    }
    return Hide;
}

// ------------------------------------------------------------------------------------ opening, OK

SystemSetForm openSystemSet(const QString& programFolder, const SysSet& current) {
    SystemSetForm form;
    form.settings = current;
    // The file's values overwrite the copy of `current`, so `current` only supplies what the file
    // does not.
    chart::ReadSysSet(programFolder, form.settings);
    SysSet& s = form.settings;
    if (s.KLineType.isEmpty())
        s.KLineType = chart::DefaultKLineType;
    if (s.MainIndex.isEmpty())
        s.MainIndex = chart::DefaultMainIndex;
    // An empty sub-chart name would be stored as the bare "量线", which no indicator answers to.
    if (s.SubIndex.isEmpty())
        s.SubIndex = chart::DefaultSubIndex;
    // Computed after the defaults are filled in, so a missing name is looked up as its default
    // rather than as empty.
    form.positions = startupPositions(s);
    for (int box = 0; box < DayBoxCount; ++box)
        form.days[size_t(box)] = QString::number(s.*dayField(DayBox(box)));
    // WorkColors starts zeroed in the form and is filled only here.
    chart::ReadColorSet(programFolder, form.WorkColors);
    return form;
}

namespace {

void setFromText(SysSet& s, SettingField field, const QString& text) {
    // Text that does not give a 16-bit value leaves the setting unchanged instead of storing zero.
    if (const auto v = settingFromText(text))
        s.*field = *v;
}

// The stored name of a list's chosen position; no choice (or a position past the list) keeps `name`.
void setFromList(QString& name, StartupList list, int position) {
    // Only meaningful for the three lists with stored names; for the others stored is empty and
    // nothing changes.
    const QStringList& stored = startupLists()[list].stored;
    if (position >= 0 && position < stored.size())
        name = stored[position];
}

} // namespace

SystemSetStore storeOnOk(const SystemSetEdits& e, const SysSet& settings, const chart::ColorTable& ColorSet) {
    SystemSetStore out;
    out.settings = settings;
    out.ColorSet = ColorSet;
    SysSet& s = out.settings;
    // Only the page showing at OK is applied; edits made on the other pages are dropped.
    switch (e.page) {
    case ColourPage:
        out.colours = true;
        // Slot 0 is not copied, so it keeps the value already in ColorSet.
        for (int slot = 1; slot < chart::ColorSlots; ++slot)
            out.ColorSet[size_t(slot)] = e.WorkColors[size_t(slot)];
        break;
    case IndicatorPage:
        if (const IndicatorNode* node = indicatorNode(e.selectedNode)) {
            // Stops at the shorter of the node's fields and the six rows. The root, an empty key
            // or an unknown key change nothing.
            for (size_t r = 0; r < node->fields.size() && r < e.rows.size(); ++r)
                setFromText(s, node->fields[r], e.rows[r]);
        }
        break;
    case StartupPage:
        setFromList(s.KLineType, KLineList, e.positions[KLineList]);
        setFromList(s.MainIndex, OverlayList, e.positions[OverlayList]);
        setFromList(s.SubIndex, SubChartList, e.positions[SubChartList]);
        s.StartPics = qint16(e.positions[PanesList]);
        s.AxisType = qint16(e.positions[GridList]);
        break;
    default:
        // The days page, and any page value outside the first three, takes the three day boxes.
        for (int box = 0; box < DayBoxCount; ++box)
            setFromText(s, dayField(DayBox(box)), e.days[size_t(box)]);
        break;
    }
    return out;
}

StoreOutcome writeStore(chart::ChartShared& shared, const SystemSetStore& store) {
    QString error;
    // Exactly one file is written, chosen by the colours flag set in storeOnOk.
    const bool written = store.colours ? chart::SaveColorSet(shared.programFolder, store.ColorSet, &error)
                                       : chart::SaveSysSet(shared.programFolder, store.settings, &error);
    if (!written) {
        const QString path = store.colours ? chart::colorSetPath(shared.programFolder)
                                           : chart::sysSetPath(shared.programFolder);
        // The path uses the platform's separators, and the message carries the error text from the
        // save call.
        return {false, QStringLiteral("无法保存文件 %1\n%2").arg(QDir::toNativeSeparators(path), error)};
    }
    // Only the part matching the written file is copied into shared; the other part stays
    // untouched.
    if (store.colours)
        shared.ColorSet = store.ColorSet;
    else
        shared.settings = store.settings;
    return {true, {}};
}

} // namespace shell
