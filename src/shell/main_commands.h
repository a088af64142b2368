// The main window's command rules that need no window: which chart member a style or indicator name goes
// to, the two programs started beside Quillon, and the windows other parts build, reached through openers
// and toggles that they plug in.
#pragma once

#include "shell/window_toggles.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace shell {

// A style or indicator name goes to KLineSelect when it is one of the seven K-line styles, else to
// ZhiBiaoSelect.
enum class NameMember { KLineSelect, ZhiBiaoSelect };
NameMember memberForName(const QString& name);

// The account manager and the update program, looked for beside the running executable.
inline const QString PennickProgram = QStringLiteral("pennick");
inline const QString NuvrelProgram = QStringLiteral("nuvrel");
QString programBeside(const QString& folder, const QString& program);
// Starts the program `program` of `folder` with no arguments, not waiting. False when there is no such
// file or it could not be started.
bool startProgramBeside(const QString& folder, const QString& program);

// Places of n child windows in an area of this size: tiled one above the other (horizontal tiling), each
// the full width, or side by side (vertical tiling), each the full height. The last window takes what
// the division leaves over.
std::vector<QRect> tileRects(QSize area, int n, bool oneAboveTheOther);
// Places of n minimised child windows of this size, lined up from the bottom-left corner, row by row
// upwards.
std::vector<QRect> iconRects(QSize area, int n, QSize icon);

// The windows the main window opens that other parts of the program build. Each part plugs its opener in
// here; an entry left empty does nothing. Openers show their window (modal ones return when it closes).
// The Gann chart's and the spiral projection's boxes and the diary are reached through the main window
// itself (its providers); the windows with check marks through the toggles below.
struct LaterWindows {
    std::function<void()> DataSet;                                  // data-source dialog, modal
    std::function<void()> DataCon;                                  // conversion window
    std::function<void()> SystemSet;                                // settings dialog, modal
    std::function<void()> ReadTxt;                                  // base-information viewer
    std::function<void(const QString& StartingAddress)> frmBrowser; // a new web window each time
    std::function<void()> AbouMme;                                  // about box, modal
    std::function<void()> BoDongLv;                                 // volatility-rate dialog, modal
    std::function<void()> Inputcyc;                                 // ruler-step dialog, modal
    std::function<void()> InputStr;                                 // mark-text dialog, modal
    // The spiral projection, shown after the cycle-calculator menu has set CycleCalcKind (the window reads
    // the main window's value when it loads and each time it computes, and sets it back to 0).
    std::function<void()> FrmHelix;
};

// The windows whose menu item (and, for four of them, toolbar button) a toggle keeps in step.
enum class ToggledWindow {
    Tool,        // the drawing-tool palette: mnuDrawTools
    ganpic,      // the Gann chart: mnuGannChart; hidden rather than closed
    GannSet,     // the Gann-net period dialog: mnuDrawGannZ2
    Calculator,  // mnuGannCalc, button 12
    TimeCircle,  // mnuTimeRound, button 13
    PriceCircle, // mnuPriceRound, button 14
    Day2Day,     // mnuTimeCalc, button 15
};

struct ToggleBinding {
    ToggledWindow window;
    const char* menuItem;
    int button; // toolbar position, 0 for none
};
// The seven toggles in the order above.
const std::vector<ToggleBinding>& toggleBindings();

} // namespace shell
