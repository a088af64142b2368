// The about box AbouMme: the program's title and build label, and the web and mail links, each opened
// through the desktop's shell.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

class AbouMme : public QDialog {
    Q_OBJECT
public:
    explicit AbouMme(QWidget* owner = nullptr);
    ~AbouMme() override;

    QLabel* Image1 = nullptr;
    QLabel* Label5 = nullptr;  // title
    QLabel* Label11 = nullptr; // build label
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr; // "网  站："
    QLabel* Label1 = nullptr; // web link
    QLabel* Label3 = nullptr; // "E-Mail:"
    QLabel* Label4 = nullptr; // mail link

    void Label1_Click();
    void Label4_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace shell
