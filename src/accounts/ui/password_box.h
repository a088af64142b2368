// Pennick's password boxes (each typed character shown as "*") and the labelled boxes of its login and
// account windows.
#pragma once

class QGridLayout;
class QLineEdit;
class QString;
class QWidget;

namespace accounts {

// Turns `box` into a password box whose characters show as "*" whatever the style's own mark.
void makePasswordBox(QLineEdit* box);

// A label (the box's buddy) in column 0 and a text box in column 1 of `row`; a password box when asked.
QLineEdit* addLabelledBox(QGridLayout* grid, int row, const QString& caption, bool password, QWidget* parent);

} // namespace accounts
