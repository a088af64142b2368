// The Gann chart window's logic.
#include "ganntools/ganpic_controller.h"

#include "platform/messages.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"

#include <QBuffer>
#include <QDate>

namespace ganntools {

namespace {

// Each kind's name, default rounds and the message for rounds it does not accept.
struct KindText {
    const char* name;
    int rounds;
    const char* message;
};
constexpr KindText KindTexts[] = {
    {"", 0, ""},
    {"四方图", 13, "输入有错！请输入大与0 小于 51的奇数！"},
    {"六角图", 5, "输入有错！请输入大与0 小于 35的数 ！"},
    {"圆形图", 15, "输入有错！请输入大与0 小于 36的数 ！"},
    {"方阵图", 9, "输入有错！请重新输入！输入大与0 小于 50的数 ！"},
};

const KindText& kindText(qint16 kind) {
    return KindTexts[kind >= SquareOfNine && kind <= Matrix ? kind : 0];
}

} // namespace

QString GannChartKindName(qint16 kind) {
    return QString::fromUtf8(kindText(kind).name);
}

int GannChartKindRounds(qint16 kind) {
    return kindText(kind).rounds;
}

QString GannRoundsMessage(qint16 kind) {
    return QString::fromUtf8(kindText(kind).message);
}

qint32 GannStartDate(const QString& trimmedText) {
    if (trimmedText.size() != 8)
        return 0;
    for (QChar c : trimmedText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    const int year = trimmedText.left(4).toInt(), month = trimmedText.mid(4, 2).toInt(),
              day = trimmedText.mid(6, 2).toInt();
    if (!QDate(year, month, day).isValid())
        return 0;
    return year * 10000 + month * 100 + day;
}

bool SaveTux(const QImage& image, const QString& programFolder) {
    const QString path = platform::resolvePath(programFolder, QStringLiteral("\\Tux.bmp"));
    QByteArray bytes;
    if (!image.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Without alpha the bitmap is written at 24 bits a pixel.
        if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
            bytes.clear();
    }
    if (bytes.isEmpty() || !platform::writeFileAtomically(path, bytes)) {
        platform::messages().show(QStringLiteral("无法保存图形文件：") + path);
        return false;
    }
    return true;
}

GanpicController::GanpicController(GannPicture& picture) : picture_(picture) {
    platform::Picture& pic = picture_.picture();
    pic.setAutoRedraw(true);
    pic.setBackColor(platform::rgbColor(242, 242, 242));
    pic.setForeColor(platform::rgbColor(0, 0, 0));
    pic.setFontName(QStringLiteral("宋体"));
    pic.setFontSize(9);
    picture_.setSizeTwips(target.viewport.width(), target.viewport.height());
    target.pictureTwips = target.viewport;
}

GanpicController::~GanpicController() = default;

void GanpicController::endWithoutDrawing() {
    target.drawCaption = QStringLiteral("开始");
    target.GannDrawRun = 0;
}

void GanpicController::Command1_Click() {
    // The running wheel ends before its picture is cleared under it.
    job_.reset();
    drawn_.reset();
    platform::Picture& pic = picture_.picture();
    pic.Cls();

    const auto base = platform::toSingle(platform::Val(inputs.basePrice));
    const auto step = platform::toSingle(platform::Val(inputs.step));
    if (base)
        F_StartCoun = *base;
    const auto rounds = platform::toInt16(platform::Val(inputs.rounds));
    F_lun = rounds.value_or(0);
    startDateText = inputs.startDate.trimmed();
    startDate = GannStartDate(startDateText);

    if (!inputs.prices && startDateText.size() != 8) {
        platform::messages().show(GannDateMessage);
        endWithoutDrawing();
        return;
    }

    target.drawCaption = QStringLiteral("开始");
    if (F_TuXin == Wheel) {
        target.GannDrawRun = target.GannDrawRun == 0 ? -1 : 0;
        if (target.GannDrawRun != 0)
            target.drawCaption = QStringLiteral("停止");
    }

    F_ZcOZl = inputs.resistance ? -1 : 0;
    if (step)
        F_CounDist = *step;

    if (!rounds || !GannRoundsAccepted(F_TuXin, *rounds)) {
        platform::messages().show(GannRoundsMessage(F_TuXin));
        endWithoutDrawing();
        return;
    }

    pic.Cls();
    // A base or step beyond a single has no value to draw: nothing, as for a date that does not exist.
    const bool drawable = inputs.prices ? base && step : step && startDate != 0;
    if (!drawable) {
        endWithoutDrawing();
        return;
    }
    drawn_ = Drawing{inputs.prices, F_TuXin, F_lun, F_ZcOZl, F_StartCoun, F_CounDist, startDate};
    job_ = draw(*drawn_);
}

std::unique_ptr<GannChartJob> GanpicController::draw(const Drawing& chart) {
    if (chart.prices)
        return DrawGannChart(chart.rounds, picture_, target, chart.kind, chart.rising, chart.base, chart.step,
                             100);
    return DrawGannChartDates(chart.rounds, picture_, target, chart.kind, chart.rising, chart.startDate,
                              chart.step, 100);
}

bool GanpicController::stepJob() {
    if (!job_)
        return false;
    // A step draws a ring while the wheel runs; an idle one ends the drawing without one.
    if (drawn_ && target.GannDrawRun != 0)
        ++drawn_->rings;
    if (!job_->step())
        job_.reset();
    return job_ != nullptr;
}

void GanpicController::Redraw() {
    picture_.picture().Cls();
    if (!drawn_)
        return;
    // The drawing sets the bars, the button and the run flag as a new chart's; the window keeps its own.
    const GannChartTarget shown = target;
    const bool running = job_ != nullptr;
    job_.reset();
    target.GannDrawRun = -1;
    std::unique_ptr<GannChartJob> job = draw(*drawn_);
    for (int ring = 0; job && ring < drawn_->rings; ++ring) {
        if (!job->step())
            job.reset();
    }
    target = shown;
    if (running)
        job_ = std::move(job);
}

void GanpicController::Command2_Click() {
    const auto base = platform::toSingle(platform::Val(inputs.basePrice));
    if (!base)
        return;
    const auto step = platform::toSingle(platform::roundHalfEven(double(*base)) * 0.01);
    if (!step)
        return;
    F_CounDist = *step;
    inputs.step = platform::numText(F_CounDist);
}

void GanpicController::stx_Click(int index) {
    if (index < SquareOfNine || index > Matrix)
        return;
    F_TuXin = qint16(index);
    Caption = GannChartKindName(F_TuXin);
    inputs.rounds = platform::numText(GannChartKindRounds(F_TuXin), platform::NumberForm::Plain);
}

void GanpicController::HScroll1_Change(int value) {
    picture_.picture().Refresh();
    target.hScroll.Value = qBound(target.hScroll.Min, value, target.hScroll.Max);
}

void GanpicController::VScroll1_Change(int value) {
    picture_.picture().Refresh();
    target.vScroll.Value = qBound(target.vScroll.Min, value, target.vScroll.Max);
}

void GanpicController::Picture1_MouseDown(int button, double x, double y) {
    // The right button's menu belongs to overlays this window does not have.
    if (button != 1)
        return;
    pressX = float(x);
    pressY = float(y);
}

void GanpicController::setScroll(ScrollBar& bar, double value) {
    // A value outside the bar's range is not applied: the chart stops at its edge.
    const double v = platform::roundHalfEven(value);
    if (!(v >= bar.Min && v <= bar.Max))
        return;
    if (&bar == &target.hScroll)
        HScroll1_Change(int(v));
    else
        VScroll1_Change(int(v));
}

void GanpicController::Picture1_MouseMove(int button, double x, double y) {
    if (button != 1)
        return;
    // A tenth of the range a step; the mouse must be a tenth of a step (a half across) from the press
    // point, measured in twips.
    const float vStep = float(target.vScroll.Max - target.vScroll.Min) / 10;
    const float hStep = float(target.hScroll.Max - target.hScroll.Min) / 10;
    const double vReach = double(vStep) * target.vScroll.unit / 10;
    const double hReach = double(hStep) * target.hScroll.unit / 2;
    const double dy = y - pressY;
    if (dy >= vReach)
        setScroll(target.vScroll, target.vScroll.Value - double(vStep));
    else if (dy <= -vReach)
        setScroll(target.vScroll, target.vScroll.Value + double(vStep));
    const double dx = x - pressX;
    if (dx >= hReach)
        setScroll(target.hScroll, target.hScroll.Value - double(hStep));
    else if (dx <= -hReach)
        setScroll(target.hScroll, target.hScroll.Value + double(hStep));
}

void GanpicController::Form_Unload() {
    job_.reset();
    target.GannDrawRun = 0;
}

} // namespace ganntools
