// Enter on a focused push or tool button presses it, in windows that are not dialogs as in dialogs.
#pragma once

class QWidget;

namespace platform {

// From now on Return and keypad Enter press the button of `window` that has the focus, once for each
// press (a key held down presses it once); the key goes on to the window as before when the focus is
// anywhere else (a box, a list, a choice).
void enterPressesFocusedButton(QWidget& window);

} // namespace platform
