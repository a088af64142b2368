// The options the drawing tools draw with: a chart window holds its own, and every figure is drawn from a
// copy (the window's for a new figure, the stored record's on a replay).
#pragma once

#include <QString>
#include <QtGlobal>

namespace chart {

// Set by the option menus, the parameter dialogs and the view.
struct ToolOptions {
    float BoDong = 0; // price step per bar
    qint16 GannCyc = 0;
    float GannBo = 0;
    qint16 InputCyc = 0;
    QString InputStr1;
    qint16 InputStrMode = 0;
    qint16 GannSetKind = 0;
    float GannUnit = 0; // |PriceTop - PriceBottom| / BarsShown, kept by the view reset and the redraw
    float LastSlope = 0;
    qint16 LouXuanKind = 0, DrawAngleKind = 0, UpOrDown = 0, Draw8_3Kind = 0, DrawPsKind = 0;
};

} // namespace chart
