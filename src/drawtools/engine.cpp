// The engine's frames around the tools' blocks: gate, preview and final frames, option menus, store step.
#include "drawtools/engine.h"

#include "chart/chart_commands.h"
#include "chart/tool_args.h"
#include "chartdraw/chart_mapping.h"
#include "platform/picture.h"

#include <cmath>

namespace drawtools {

const ToolEntry* toolEntry(const ToolTable& table, int n) {
    return n >= 1 && n <= ToolCount ? &table[size_t(n)] : nullptr;
}

float slotWidthOf(const platform::Picture& pane, const chart::ChartState& window) {
    const float slot = float(chartdraw::SlotWidth(pane.ScaleWidth(), window.BarsShown, window.BarsMargin));
    return std::isfinite(slot) ? slot : 0.f;
}

bool drawToolsOn(const chart::ChartMainWindow* MdiName) {
    return MdiName && MdiName->isChecked(chart::MenuArray::mnuDrawTools, 1);
}

void MouseFun(const MouseFunArgs& args, platform::Picture& FrmNameObj, chart::ChartState& window,
              qint16 CurDrawTool, chart::ChartMainWindow* MdiName, const ToolTable& table) {
    PreviewBlock block = nullptr;
    if (const ToolEntry* entry = toolEntry(table, CurDrawTool); entry && entry->blocks) {
        if (args.NowBtn == 1)
            block = entry->blocks->previewLeft;
        else if (args.NowBtn == 2)
            block = entry->blocks->previewRight;
    }
    if (block && drawToolsOn(MdiName)) {
        FrmNameObj.setAutoRedraw(false);
        FrmNameObj.Cls();
        Preview call{args, FrmNameObj, slotWidthOf(FrmNameObj, window), window};
        block(call);
    }
    // The preview never reaches the persistent image, and the next drawing starts from the solid pen.
    FrmNameObj.setDrawStyle(platform::Solid);
    FrmNameObj.setAutoRedraw(true);
}

namespace {

chart::DrawRecord recordOf(const ToolEntry& entry, const DrawMyLineArgs& a, const platform::Picture& pane,
                           const chart::ChartState& window) {
    const StoreRule& rule = entry.store;
    chart::DrawRecord r;
    r.DrawKind = a.DrawNum;
    r.X1 = a.StarX;
    r.Y1 = a.StarY;
    r.X2 = a.NowX;
    r.Y2 = a.NowY;
    if (entry.gesture == Gesture::ClickThenDrag) {
        r.X3 = a.SecondX;
        r.Y3 = a.SecondY;
    }
    r.SavedScaleWidth = float(pane.ScaleWidth());
    r.SavedBars = float(window.BarsShown) + float(window.BarsMargin);
    r.SavedScroll = float(window.ScrollPos);
    r.DrawButton = a.NowBtn;
    r.BarA = rule.BarA ? a.*rule.BarA : qint16(0);
    r.IntParam = rule.IntParam ? rule.IntParam(a) : qint16(0);
    r.SubKind = rule.SubKind ? a.Tools.*rule.SubKind : qint16(0);
    r.ParamValue = rule.ParamValue ? rule.ParamValue(a) : 0.f;
    if (rule.MarkText)
        r.MarkText = a.Tools.InputStr1;
    return r;
}

} // namespace

void DrawMyLine(const DrawMyLineArgs& args, platform::Picture& FrmNameObj, chart::ChartState& window,
                chart::ChartMainWindow* MdiName, const ToolTable& table) {
    const ToolEntry* entry = toolEntry(table, args.DrawNum);
    if (!entry)
        return;
    if (args.NowBtn == 2 && entry->optionMenu) {
        // The right button of a tool with options belongs to its menu, only while the tools are on.
        if (drawToolsOn(MdiName))
            MdiName->PopupMenu(QString::fromLatin1(entry->optionMenu));
        return;
    }
    if (!entry->blocks)
        return;
    FinalBlock block = args.NowBtn == 1   ? entry->blocks->finalLeft
                       : args.NowBtn == 2 ? entry->blocks->finalRight
                                          : nullptr;
    if (!block)
        return;
    if (args.NowBtn == 1 && entry->finalLeftNeedsToolsOn && !drawToolsOn(MdiName))
        return;

    // A release always finds the pane persistent (the preview ends so, the redraw draws so); a release
    // straight after the chart's transient rubber line of tools 6 and 7 would not, so the frame makes
    // sure the figure lands in the persistent image.
    FrmNameObj.setAutoRedraw(true);
    Final call{args, FrmNameObj, slotWidthOf(FrmNameObj, window), window,
               recordOf(*entry, args, FrmNameObj, window)};
    block(call);
    if (args.ReDrawBit == 1)
        window.DrawList.store(call.record);
}

DrawMyLineArgs releaseArgs(const chart::ChartState& window, qint16 DrawNum, float StarX, float StarY,
                           float NowX, float NowY, float SecondX, float SecondY, qint16 NowBtn,
                           qint16 StarCur, qint16 NowCur) {
    DrawMyLineArgs a = chart::WindowToolArgs(window);
    a.StarX = StarX;
    a.StarY = StarY;
    a.NowX = NowX;
    a.NowY = NowY;
    a.SecondX = SecondX;
    a.SecondY = SecondY;
    a.NowBtn = NowBtn;
    a.StarCur = StarCur;
    a.NowCur = NowCur;
    a.ReDrawBit = 1;
    a.DrawNum = DrawNum;
    return a;
}

} // namespace drawtools
