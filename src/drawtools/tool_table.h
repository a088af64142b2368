// The blocks of the 21 drawing tools, one object per tool (one file for 19 to 21), each defined in its
// tool's own file and named by its line of the table (tool_table.cpp).
#pragma once

#include "drawtools/engine.h"

namespace drawtools {

extern const ToolBlocks GannLineBlocks;        // 1 "江恩线"
extern const ToolBlocks GannNetBlocks;         // 2 "江恩阻力网"
extern const ToolBlocks EightSquareBlocks;     // 3 "八格图"
extern const ToolBlocks AngleLineBlocks;       // 4 "角度线"
extern const ToolBlocks StraightLineBlocks;    // 5 "直线"
extern const ToolBlocks ParallelNetBlocks;     // 6 "平行阻力网"
extern const ToolBlocks BalanceForkBlocks;     // 7 "平衡叉"
extern const ToolBlocks GannArcBlocks;         // 8 "江恩圆弧"
extern const ToolBlocks FractionBandsBlocks;   // 9 "份数回调带"
extern const ToolBlocks GoldenLevelsBlocks;    // 10 "黄金分割"
extern const ToolBlocks PercentLevelsBlocks;   // 11 "百份比"
extern const ToolBlocks SeventhLevelsBlocks;   // 12 "七份图"
extern const ToolBlocks StatisticsBlocks;      // 13 "统计"
extern const ToolBlocks NaturalDaysBlocks;     // 14 "置位"
extern const ToolBlocks OddSquareLevelsBlocks; // 15 "图显图表"
extern const ToolBlocks TurningDaysBlocks;     // 16 "转折日"
extern const ToolBlocks SpiralCyclesBlocks;    // 17 "螺旋周期"
extern const ToolBlocks GannRulerBlocks;       // 18 "江恩尺"
extern const ToolBlocks ValueMarkBlocks;       // 19 "标数值"
extern const ToolBlocks PriceDistanceBlocks;   // 20 "价格距离"
extern const ToolBlocks TimeDistanceBlocks;    // 21 "时间距离"

} // namespace drawtools
