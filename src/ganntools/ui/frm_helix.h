// The spiral date projection FrmHelix: five start dates, the count and the tolerance, the direction, and the
// two lists of projected dates and close pairs. A thin layer over HelixProjection; a top-level window of a
// fixed size. Its mode is the main window's cycle-calculator choice, read through CycleMode.
#pragma once

#include "ganntools/helix_projection.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ganntools {

// The cycle-calculator mode as the main window keeps it: 1 spiral focus, 2 commensurate days, 3 number
// count, 4 time span, 0 none. The window reads it on each activation and calculation and sets it back to 0.
class CycleMode {
public:
    virtual ~CycleMode() = default;
    virtual qint16 CycleCalcKind() const = 0;
    virtual void setCycleCalcKind(qint16 mode) = 0;
};

class FrmHelix : public QWidget {
    Q_OBJECT
public:
    // `mode` must outlive the window. The folder "\lout" is created under `programFolder` when missing.
    FrmHelix(CycleMode& mode, const QString& programFolder, QWidget* parent = nullptr);

    // A start date sent by the chart window into Text1(index), 1 to 5; nothing is calculated or shown.
    void setText1(int index, const QString& text);
    // The boxes as the window holds them.
    HelixInputs inputs() const;

    // ---- Controls, by the names the window declares.
    std::array<QLineEdit*, 5> Text1{}; // Text1(1) to Text1(5) at [0] to [4]
    QLineEdit* Text6 = nullptr;        // N
    QLineEdit* Text2 = nullptr;        // tolerance
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command1 = nullptr; // " 开始"
    QPushButton* Command2 = nullptr; // "清空日期"
    QPushButton* Command3 = nullptr; // "打开"
    QPushButton* Command4 = nullptr; // "另存为"

    // ---- Events.
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    bool openChosen(const QString& path);
    bool saveChosen(const QString& path);

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void setCaptions(int mode);

    CycleMode& mode_;
    QString programFolder_;
};

} // namespace ganntools
