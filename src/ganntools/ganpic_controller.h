// The Gann chart window's logic: its inputs and their checks, the chart kind, drawing and the wheel's
// start and stop, the automatic step, scrolling and drag panning, and saving the picture. The window
// copies its controls into `inputs` as they change and shows the state after each command.
#pragma once

#include "ganntools/gann_chart.h"

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

namespace ganntools {

// The chart kinds' names, as the menu and the window's caption show them, and their default rounds.
QString GannChartKindName(qint16 kind);
int GannChartKindRounds(qint16 kind);
// The message for rounds the kind does not accept.
QString GannRoundsMessage(qint16 kind);
inline const QString GannDateMessage = QStringLiteral("输入的日期有误，请重新输入。");

// The start-date box read as a date: eight characters, all digits, forming a real calendar date, as
// YYYYMMDD; 0 otherwise.
qint32 GannStartDate(const QString& trimmedText);

// Saves the picture's whole image as a 24-bit Windows bitmap "\Tux.bmp" under the program folder, written
// whole. On failure the old file stays and a message names the path; false then.
bool SaveTux(const QImage& image, const QString& programFolder);

// The window's input boxes and its two option pairs, as the user left them.
struct GannChartInputs {
    QString rounds = QStringLiteral("15");
    QString basePrice = QStringLiteral("1");
    QString step = QStringLiteral("1");
    QString startDate;      // YYYYMMDD, read in time mode only
    bool resistance = true; // "阻力" (values rise from the base) rather than "支持"
    bool prices = true;     // "价格" (a chart of prices) rather than "时间" (of dates)
};

class GanpicController {
public:
    // The picture is the window's; at load it has the frame's size.
    explicit GanpicController(GannPicture& picture);
    ~GanpicController();
    GanpicController(const GanpicController&) = delete;
    GanpicController& operator=(const GanpicController&) = delete;

    // ---- What the window shows.
    GannChartInputs inputs;
    QString Caption = GannChartKindName(Wheel);
    GannChartTarget target; // the drawing button's caption, the scroll bars, the shared chart values

    // ---- The window's state.
    qint16 F_lun = 0;
    qint16 F_TuXin = Wheel;
    qint16 F_ZcOZl = -1;
    float F_StartCoun = 1;
    float F_CounDist = 1;
    QString startDateText;
    qint32 startDate = 0;
    float pressX = 0;
    float pressY = 0;

    // ---- Commands.
    // "开始": ends a running wheel, checks the inputs and draws; a wheel leaves its rings to the job, which
    // the window steps one ring per event-loop turn. A second click while a wheel draws stops it.
    void Command1_Click();
    // "自动价差": the step from the base price, written into the step box; nothing redrawn.
    void Command2_Click();
    // Chart kind from the menu (1 to 4): caption and default rounds; nothing redrawn.
    void stx_Click(int index);
    // A scroll bar moved: the picture follows, its transient layer cleared.
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);
    // Mouse on the chart, in the picture's twips; button 1 left, 2 right.
    void Picture1_MouseDown(int button, double x, double y);
    void Picture1_MouseMove(int button, double x, double y);
    // The window closes: the running wheel ends with it.
    void Form_Unload();
    // The picture drawn again as it stands, on a clear picture (on a screen of another pixel ratio): the
    // last chart drawn, with the rings a wheel had drawn, and a running wheel going on from there. The
    // inputs, the scroll bars and the button are kept; a picture with no chart stays clear.
    void Redraw();

    // The wheel's job: running while it has rings left; step() draws the next one.
    bool jobRunning() const { return job_ != nullptr; }
    bool stepJob();

private:
    // The chart the picture shows, as 开始 read it: later edits, kinds and automatic steps change none of it.
    struct Drawing {
        bool prices = true;
        qint16 kind = Wheel;
        qint16 rounds = 0;
        qint16 rising = -1;
        float base = 1;
        float step = 1;
        qint32 startDate = 0;
        int rings = 0; // the wheel's rings drawn so far
    };
    // A click that ends without a drawing.
    void endWithoutDrawing();
    std::unique_ptr<GannChartJob> draw(const Drawing& chart);
    void setScroll(ScrollBar& bar, double value);

    GannPicture& picture_;
    std::unique_ptr<GannChartJob> job_;
    std::optional<Drawing> drawn_;
};

} // namespace ganntools
