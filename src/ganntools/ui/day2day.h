// The date and time calculator Day2Day: the difference of two date-times printed on Picture1, a date-time
// plus a duration in Text10, hour and minute spinners, a calendar for the date boxes, and its file. A thin
// layer over the calculator's functions; a fixed child window that the shell puts into the main window's
// area. Tab goes through it in reading order from the first date box.
#pragma once

#include "ganntools/date_time_calc.h"

#include <QWidget>
#include <array>
#include <optional>
#include <utility>

class QCalendarWidget;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class PictureBox;
}

namespace ganntools {

// An up-down spinner: two arrow buttons beside its box, the box holding free text.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    QToolButton* upper = nullptr;
    QToolButton* lower = nullptr;
signals:
    void arrow(bool lowerArrow);
};

class Day2Day : public QWidget {
    Q_OBJECT
public:
    // Its folder "\dlout" is created under `programFolder` when missing.
    explicit Day2Day(const QString& programFolder, QWidget* parent = nullptr);

    const TimeCalcBoxes& boxes() const { return boxes_; }

    // ---- Controls, by the names the window declares.
    std::array<QLineEdit*, 3> dayText{};
    std::array<QLineEdit*, 10> Text{}; // Text1 to Text10 at [0] to [9]
    QLineEdit* text(int n) const { return Text[size_t(n - 1)]; }
    std::array<UpDown*, 6> UpDowns{}; // UpDown1 to UpDown6 at [0] to [5]
    platform::PictureBox* Picture1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command1 = nullptr; // upper "="
    QPushButton* Command2 = nullptr; // lower "="
    QPushButton* Command3 = nullptr; // "打开"
    QPushButton* Command4 = nullptr; // "保存"
    QCalendarWidget* MonthView1 = nullptr;

    // ---- Events.
    void Command1_Click();
    void Command2_Click();
    void UpDown_Click(int index, bool lowerArrow); // index 1 to 6
    void dayText_DblClick(int index);              // index 0 to 2
    void MonthView1_DateClick(const QDate& date);
    void Command3_Click();
    void Command4_Click();
    bool openChosen(const QString& path);
    bool saveChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Each box with the field of TimeCalcBoxes it holds: the one mapping between the two.
    using BoxField = std::pair<QLineEdit*, QString TimeCalcBoxes::*>;
    std::array<BoxField, 12> boxFields() const;
    void readControls();
    void showBoxes();

    TimeCalcBoxes boxes_;
    std::optional<TimeCalcBoxes> printed_; // the boxes the picture's difference was worked out from
    QString programFolder_;
    int pickedBox_ = 1;
};

} // namespace ganntools
