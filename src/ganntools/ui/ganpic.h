// The Gann chart window ganpic: the number chart in a fixed viewport with two scroll bars, the input boxes,
// the buttons and the menu of chart kinds. A thin layer over GanpicController; it draws the wheel's rings
// one per event-loop turn. Closing it unloads it (it deletes itself). The viewport is the last Tab stop:
// there the arrows and Page Up/Down pan the chart as its scroll bars do.
#pragma once

#include "ganntools/ganpic_controller.h"

#include <QMainWindow>
#include <array>

class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace platform {
class PictureBox;
}

namespace ganntools {

class ganpic : public QMainWindow, public GannPicture {
    Q_OBJECT
public:
    // `programFolder` receives Tux.bmp.
    explicit ganpic(const QString& programFolder, QWidget* parent = nullptr);
    ~ganpic() override;

    GanpicController& controller() { return controller_; }

    // The boxes the chart window writes (base price, start date): nothing is drawn or shown.
    void setText2(const QString& text);
    void setText5(const QString& text);

    // ---- Controls, by the names the window declares.
    QFrame* Frame1 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QMenu* mTux = nullptr;
    std::array<QAction*, 5> stx{}; // items 1 to 4

    // ---- Events, as the controls send them.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void stx_Click(int index);

    // GannPicture.
    platform::Picture& picture() override;
    void setSizeTwips(int width, int height) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The one map between the boxes and option pairs and the controller's inputs, read both ways: the
    // controls reach the inputs as they change; showState writes the inputs back after a command.
    struct BoxInput {
        QLineEdit* box;
        QString GannChartInputs::*input;
    };
    struct ChoiceInput {
        QRadioButton* chosen; // checked when the input is true
        QRadioButton* other;
        bool GannChartInputs::*input;
    };
    std::array<BoxInput, 4> boxInputs() const;
    std::array<ChoiceInput, 2> choiceInputs() const;
    void connectInputs();
    void showState();
    // The picture's side only (the drawing button, the scroll bars, the picture's place): never a box.
    void showView();
    void stepWheel();
    // A key on the viewport: the scroll bar step it stands for; false for any other key.
    bool Frame1_KeyDown(const QKeyEvent& event);

    QString programFolder_;
    platform::PictureBox* pictureBox_ = nullptr; // Picture1, made before the controller
    GanpicController controller_;
    QTimer* wheelTimer_ = nullptr;
    QWidget* focusMark_ = nullptr; // over the chart in Frame1
    bool placed_ = false;
};

} // namespace ganntools
