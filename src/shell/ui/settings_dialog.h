// The settings dialog SystemSet: colours with their preview, indicator periods, start-up defaults and day
// counts. A thin window over the logic of system_settings.h; OK stores the page showing and has the active
// chart window reload and redraw.
#pragma once

#include "shell/system_settings.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class PictureBox;
}

namespace shell {

class frmMain;

class SystemSet : public QDialog {
    Q_OBJECT
public:
    // Opens from the two files of `shared`'s program folder, a dialog of `main`, which sends the reload to
    // its active chart window after OK.
    SystemSet(chart::ChartShared& shared, frmMain& main);
    ~SystemSet() override;

    // ---- Controls, by their names.
    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command1 = nullptr; // "确定"
    QPushButton* Command2 = nullptr; // "取消"
    QTimer* Timer1 = nullptr;
    // Page 0.
    QGroupBox* Frame1 = nullptr; // "图形预览"
    platform::PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;     // "系统配置"
    QListWidget* List2 = nullptr; // schemes
    QListWidget* List1 = nullptr; // colour entries
    // Page 1.
    QGroupBox* Frame2 = nullptr; // "指标"
    QTreeWidget* TreeView1 = nullptr;
    QGroupBox* Frame3 = nullptr; // "参数"
    std::array<QLabel*, ParameterRows> RowLabel{};
    std::array<QLineEdit*, ParameterRows> RowText{};
    QLabel* HintLabel = nullptr;
    // Page 2, top to bottom: K-line style, overlay, sub-chart indicator, panes, grid.
    std::array<QComboBox*, StartupListCount> Combo{};
    // Page 3: "画面天数:", "移动天数:", "画面预留天数:".
    std::array<QLineEdit*, DayBoxCount> DayText{};

    // ---- State.
    const chart::ColorTable& WorkColors() const { return WorkColors_; }
    const PreviewBlink& blink() const { return blink_; }
    // What the controls hold, as OK reads them.
    SystemSetEdits edits() const;

    // ---- Events.
    void Command1_Click(); // OK
    void Timer1_Timer();
    void List1_Click();
    // Opens the colour dialog on the entry, starting from its colour; a cancelled dialog changes nothing.
    void List1_DblClick(int position);
    void List2_Click(int position);
    void TreeView1_Click(QTreeWidgetItem* node);

private:
    void buildControls();
    void buildColourPage(QWidget* page);
    void buildIndicatorPage(QWidget* page);
    void buildStartupPage(QWidget* page);
    void buildDaysPage(QWidget* page);
    void Form_Load();
    void DrawPreview();

    chart::ChartShared& shared_;
    frmMain& main_;
    chart::ColorTable WorkColors_{};
    PreviewBlink blink_;
};

} // namespace shell
