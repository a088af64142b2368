// The main window's command rules that need no window: which chart member a style or indicator name goes
// to, the two programs started beside Quillon, the windows the commands open, and the windows kept in step
// with a menu item by a toggle.
#pragma once

#include "shell/window_toggles.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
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

// The windows the main window's commands open. The main window implements every opener, so a window
// without one does not build. Openers show their window (modal ones return when it closes). The Gann
// chart's and the spiral projection's boxes and the diary are reached through chart::ChartMainWindow; the
// windows with check marks through the toggles below.
class CommandWindows {
public:
    virtual ~CommandWindows() = default;
    virtual void showDataSet() = 0;                                  // data-source dialog, modal
    virtual void showDataCon() = 0;                                  // conversion window
    virtual void showSystemSet() = 0;                                // settings dialog, modal
    virtual void showReadTxt() = 0;                                  // base-information viewer
    virtual void showFrmBrowser(const QString& StartingAddress) = 0; // a new web window each time
    virtual void showAbouMme() = 0;                                  // about box, modal
    virtual void showBoDongLv() = 0;                                 // volatility-rate dialog, modal
    virtual void showInputcyc() = 0;                                 // ruler-step dialog, modal
    virtual void showInputStr() = 0;                                 // mark-text dialog, modal
    // The spiral projection, shown after the cycle-calculator menu has set CycleCalcKind (the window reads
    // the main window's value when it loads and each time it computes, and sets it back to 0).
    virtual void showFrmHelix() = 0;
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
