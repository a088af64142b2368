// Pennick's password boxes: each typed character shown as "*".
#pragma once

class QLineEdit;

namespace accounts {

// Turns `box` into a password box whose characters show as "*" whatever the style's own mark.
void makePasswordBox(QLineEdit* box);

} // namespace accounts
