// The report windows: one grid at a fixed place, 宋体 9 pt.
#include "accounts/ui/report_windows.h"

#include "accounts/reports.h"
#include "accounts/ui/flex_grid_view.h"

#include <QFont>

namespace accounts {

namespace {

// Integer division truncates, so any remainder below TwipsPerPixel is dropped. Each coordinate and
// size is converted on its own, so a rectangle's right edge can move by up to one pixel.
int px(int twips) {
    return twips / TwipsPerPixel;
}

} // namespace

// The grid gets an absolute geometry rather than a layout. When frmJyrec is resized, the grid
// keeps its place and size. The grid is created and placed before the window is sized, so
// subclasses see the final client size once this constructor returns.
ReportWindow::ReportWindow(AccountMainWindow& main, const QString& title, const QRect& gridTwips,
                           const QSize& clientTwips, QWidget* parent)
    : AccountDialog(main, title, parent) {
    MSFlexGrid1 = new FlexGridView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(QFont(QStringLiteral("宋体"), 9));
    MSFlexGrid1->setGrid(&grid_);
    MSFlexGrid1->setGeometry(px(gridTwips.x()), px(gridTwips.y()), px(gridTwips.width()),
                             px(gridTwips.height()));
    resize(px(clientTwips.width()), px(clientTwips.height()));
}

ReportWindow::~ReportWindow() = default;

// Returns false only when the connection fails to open. A failed report still returns true, so the
// window shows with headers alone. The message comes after the columns are fitted.
bool ReportWindow::Form_Load() {
    AccountDialog::Form_Load();
    db_ = openDatabase();
    if (!db_)
        return false;
    // Headers are shown before build runs, because build relies on the grid already being reset to
    // them.
    showHeaders(grid_, headers());
    Result<Report> report = build(*db_);
    if (report)
        showReport(grid_, *report);
    // The window has room for every column at its content's width: no date is cut to "2005-12-…".
    MSFlexGrid1->fitColumnsToContents();
    if (!report)
        message(report.message());
    return true;
}

frmJyrec::frmJyrec(AccountMainWindow& main, QWidget* parent)
    : ReportWindow(main, QStringLiteral("交易明细"), QRect(120, 720, 8295, 4095), QSize(8565, 4920), parent) {
    setObjectName(QStringLiteral("frmJyrec"));
    // Sizable, no maximise box; the grid keeps its place and size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

// Besides the user name, the main window's current fee settings are passed; frmYkui's build needs
// only the user.
Result<Report> frmJyrec::build(AccountDb& db) {
    return ShowTradeDetails(db, GuName(), main_.context().fees);
}

const QStringList& frmJyrec::headers() const {
    return tradeDetailHeaders();
}

frmYkui::frmYkui(AccountMainWindow& main, QWidget* parent)
    : ReportWindow(main, QStringLiteral("盈亏记录"), QRect(120, 480, 7815, 4335), QSize(8100, 5025), parent) {
    setObjectName(QStringLiteral("frmYkui"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The base constructor has already resized the client from twips to pixels, so size() here
    // locks in that converted size.
    setFixedSize(size());
}

Result<Report> frmYkui::build(AccountDb& db) {
    return ShowProfitLoss(db, GuName());
}

const QStringList& frmYkui::headers() const {
    return profitLossHeaders();
}

} // namespace accounts
