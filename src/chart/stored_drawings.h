// The replay of a chart window's stored drawings onto the current view (rDrawLine) and the two clear
// commands. The drawing itself is the chart window's DrawMyLine.
#pragma once

#include "chart/chart_window_interface.h"
#include "chart/draw_list.h"

#include <optional>

namespace chart {

struct ChartState;

// The view a replay projects onto.
struct ReplayView {
    double ScaleWidth = 0; // pPic1's scale width now
    int BarsShown = 0;
    int BarsMargin = 0;
    int BarCount = 0;
    int ScrollPos = 0;
    float PriceTop = 0;
    float PriceBottom = 0;
};

ReplayView replayViewOf(const ChartState& state, double pPic1ScaleWidth);

// A stored x moved to the current view: it keeps its distance in slots from the right edge, shifted by the
// scroll since it was stored, at the current slot width; one slot further right while the whole series
// fits and blank slots follow it. Empty when the record or the view has no slot width.
std::optional<float> ProjectX(float x, const DrawRecord& record, const ReplayView& view);

// The options a stored record is drawn again with. A record keeps one kind, one whole number and one value
// for whichever tool stored it (the tool's store rule says which option went in), so each field takes it
// back: every kind is SubKind, every value ParamValue (the ruler's interval rounded to a whole number),
// GannCyc is IntParam and the mark text MarkText.
ToolOptions StoredOptions(const DrawRecord& record);

// The arguments the replay hands DrawMyLine for one stored record (ReDrawBit 0). Empty as ProjectX.
std::optional<DrawMyLineArgs> ReplayArgs(const DrawRecord& record, const ReplayView& view);

// Hands every stored drawing to the window's DrawMyLine on its price pane, slots in index order, storing
// nothing.
void rDrawLine(const DrawRecordList& DrawList, const ReplayView& view, ChartWindow& window);
// The same in the view of the state, at the price pane's scale width now.
void rDrawLine(const ChartState& state, ChartWindow& window);

// Removes the drawing stored last. A full list holds its newest drawing in slot DrawCount (100): that slot
// is emptied and DrawCount stays; otherwise DrawCount goes down by one and that slot is emptied. False when
// the list was empty. The caller redraws in every case.
bool ClearOneDraw(DrawRecordList& DrawList);
// Removes every stored drawing; DrawCount back to 1. The caller redraws.
void ClearAllDraw(DrawRecordList& DrawList);

} // namespace chart
