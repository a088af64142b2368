// The base-information viewer ReadTxt: the company text of the active chart window's stock, looked up
// again each time the viewer is activated.
#pragma once

#include <QString>
#include <QWidget>

class QGroupBox;
class QTextEdit;

namespace shell {

class frmMain;

class ReadTxt : public QWidget {
    Q_OBJECT
public:
    // A top-level window over `main` (which must outlive it); loads the active chart's code at once.
    explicit ReadTxt(frmMain& main);
    ~ReadTxt() override;

    QGroupBox* Frame1 = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    // The code last taken from the active chart window.
    QString BaseCode;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Takes the active chart window's code into BaseCode and shows its file; with no chart window active
    // the viewer stays as it is.
    void followActiveChart();
    void ShowBaseInfo();

    frmMain& main_;
};

} // namespace shell
