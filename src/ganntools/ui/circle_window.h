// The time circle TimeCircle and the price circle PriceCircle: one window for both twins, a thin layer over
// CircleModel. A fixed child window of the main window; the shell puts it into the main window's area.
#pragma once

#include "ganntools/circles.h"

#include <QWidget>
#include <array>

class QCalendarWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace ganntools {

class CircleWindow : public QWidget {
    Q_OBJECT
public:
    // Its file folder is created under `programFolder` when missing.
    CircleWindow(CircleKind kind, const QString& programFolder, QWidget* parent = nullptr);

    CircleModel& model() { return model_; }
    // Copies the model into the controls (one path that way).
    void showState();

    // ---- Controls, by the names the window declares.
    QFrame* Frame1 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr; // "打开"
    QPushButton* Command2 = nullptr; // "保存"
    std::array<QLabel*, 7> Label1{}; // Label1(1) to Label1(7) at [0] to [6]
    QLabel* Label10 = nullptr;
    QCalendarWidget* MonthView1 = nullptr; // the time circle's only

    // ---- Events.
    void Picture1_MouseMove(int button, double x, double y);
    void Text_KeyEnter(); // Enter in Text1 or Text2: recalculates for the current angle
    void Text1_DblClick();
    void MonthView1_DateClick(const QDate& date);
    void Command1_Click();
    void Command2_Click();
    // The file chosen in the dialogs (an empty path does nothing).
    bool openChosen(const QString& path);
    bool saveChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void readControls();
    QString folder() const;

    CircleModel model_;
    QString programFolder_;
};

} // namespace ganntools
