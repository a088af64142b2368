// The replay of a chart window's stored drawings onto the current view (rDrawLine) and the two clear
// commands. The drawing itself is the drawing tools' DrawMyLine, which the window hands in.
#pragma once

#include "chart/draw_list.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace platform {
class Picture;
}

namespace chart {

struct ChartState;

// The value arguments of the drawing tools' final drawing, by the names it gives them. The picture is
// passed beside them; the chart window and the main window are the caller's, captured by the callback.
struct DrawMyLineArgs {
    float StarX = 0, StarY = 0;
    float NowX = 0, NowY = 0;
    float SecondX = 0, SecondY = 0;
    qint16 NowBtn = 0;
    qint16 StarCur = 0;
    qint16 NowCur = 0;
    qint16 ReDrawBit = 0; // 1: draw and store; 0: draw only
    qint16 DrawNum = 0;
    float cHight = 0, cLow = 0;
    const std::array<float, 5>* gFen = nullptr; // GoldRatio
    const std::array<float, 5>* pFen = nullptr; // EighthRatio
    float BoDongLv = 0;
    qint16 LouXuan = 0;
    qint16 DrawAngle = 0;
    qint16 UpOrDown = 0;
    qint16 Gann_ZhuLi = 0;
    float Gann_BoDongLv = 0;
    qint16 Draw8_3 = 0;
    qint16 Inputcyc = 0;
    QString InputStr;
    qint16 GannSet = 0;
    float GannSet_BoDongLv = 0;
    float dLine_k = 0;
    qint16 DrawPs = 0;
};

// The drawing tools' DrawMyLine on a picture. An empty function draws nothing.
using DrawMyLineFn = std::function<void(const DrawMyLineArgs& args, platform::Picture& FrmNameObj)>;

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

// The arguments the replay hands DrawMyLine for one stored record (ReDrawBit 0). Empty as ProjectX.
std::optional<DrawMyLineArgs> ReplayArgs(const DrawRecord& record, const ReplayView& view);

// Draws every stored drawing again on pPic1, slots in index order, storing nothing.
void rDrawLine(const DrawRecordList& DrawList, const ReplayView& view, platform::Picture& pPic1,
               const DrawMyLineFn& DrawMyLine);
void rDrawLine(const ChartState& state, platform::Picture& pPic1, const DrawMyLineFn& DrawMyLine);

// Removes the drawing stored last. A full list holds its newest drawing in slot DrawCount (100): that slot
// is emptied and DrawCount stays; otherwise DrawCount goes down by one and that slot is emptied. False when
// the list was empty. The caller redraws in every case.
bool ClearOneDraw(DrawRecordList& DrawList);
// Removes every stored drawing; DrawCount back to 1. The caller redraws.
void ClearAllDraw(DrawRecordList& DrawList);

} // namespace chart
