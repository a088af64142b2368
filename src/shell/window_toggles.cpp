// Keeping a menu item, a toolbar button and a tool window in step.
#include "shell/window_toggles.h"

namespace shell {

WindowToggle::WindowToggle(Switch& menuItem, Switch* button) : menuItem_(menuItem), button_(button) {}

WindowToggle::~WindowToggle() {
    release();
}

void WindowToggle::release() {
    if (!window_)
        return;
    window_->setClosedNotice({});
    window_->gone_ = {};
    window_ = nullptr;
}

void WindowToggle::setWindow(ToolWindow* window) {
    release();
    window_ = window;
    if (window_) {
        window_->setClosedNotice([this] { windowClosed(); });
        window_->gone_ = [this] {
            window_ = nullptr;
            setSwitches(false);
        };
    }
    setSwitches(window_ && window_->isOpen());
}

void WindowToggle::switched(bool on) {
    setSwitches(on);
    if (!window_) {
        setSwitches(false);
        return;
    }
    if (on) {
        window_->open();
        // A window that did not come up leaves no mark behind.
        if (!window_->isOpen())
            setSwitches(false);
    } else {
        window_->close();
        // The window's own closed notice may already have cleared the switches; this keeps them off
        // for a window that sends none.
        setSwitches(false);
    }
}

void WindowToggle::windowClosed() {
    setSwitches(false);
}

void WindowToggle::setSwitches(bool on) {
    menuItem_.setOn(on);
    if (button_)
        button_->setOn(on);
}

} // namespace shell
