// The cursor read-out: the price under the pointer on the price strip, the bar's date (or the slots ahead
// and a projected date) on the time strip, and the bar's values in panel 1 of the main window's status bar.
#pragma once

#include "marketdata/kline.h"
#include "platform/picture.h"

#include <QString>

class LunarCalendar;

namespace chart {

struct ChartState;
class ChartWindow;

// The price label: y rounded to thousandths, a blank before a value that is not negative (" 12.346", " .95").
QString PriceLabelText(float y);

// The time label of the bar under the pointer: " 20030621" for a loaded bar; "交:5 自:2003-6-25" for the
// fifth empty slot after a newest bar of 20030620. Empty outside slots 1 to 20,000, and for an empty slot
// when there is no newest bar or its date is no calendar date.
QString TimeLabelText(const BarSeries& Bars, int bar, int count);

// The status line of one bar: "  日期：20030621  阴历：…  开：…  高：…  低：…  收：…  量：…  金：…"; the
// lunar part is empty for a date that is no calendar date.
QString StatusLineText(const KLineRec& bar, const LunarCalendar& calendar);

// ShowCursorInfo: writes the three read-outs for the bar under the pointer (`bar`, which may lie before the
// first bar or past the newest), `count` the newest bar, x and y the pointer on the price pane. The labels
// go on the transient layers of pScale and tScale; the status text goes to the main window, if there is one.
void ShowCursorInfo(const ChartState& state, platform::Color ColorText, ChartWindow& window, int bar,
                    int count, float x, float y);

} // namespace chart
