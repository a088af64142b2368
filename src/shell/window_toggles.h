// Windows that the main window opens but other parts of the program build, reached through ToolWindow,
// and the toggle that keeps a menu item, an optional toolbar button and such a window in step.
#pragma once

#include <functional>

namespace shell {

// A check mark of a menu item or the down state of a toolbar toggle button. Setting it runs no command.
class Switch {
public:
    virtual ~Switch() = default;
    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
};

// A window built elsewhere and plugged into the main window. open() shows it, or brings it to the front
// when it is open already; close() closes it (the Gann chart window hides instead, keeping its inputs).
// When the window goes by other means (its own close box) it sends the closed notice. A window deleted
// while plugged in unplugs itself.
class WindowToggle;
class ToolWindow {
public:
    virtual ~ToolWindow() {
        if (gone_)
            gone_();
    }
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    void setClosedNotice(std::function<void()> notice) { closedNotice_ = std::move(notice); }

protected:
    void notifyClosed() const {
        if (closedNotice_)
            closedNotice_();
    }

private:
    friend class WindowToggle;
    std::function<void()> closedNotice_;
    std::function<void()> gone_;
};

// One menu item, an optional toolbar toggle button and one window, kept in step whichever of the three
// moves. Without a window plugged in, nothing opens and the item and button stay off.
class WindowToggle {
public:
    explicit WindowToggle(Switch& menuItem, Switch* button = nullptr);
    ~WindowToggle();
    WindowToggle(const WindowToggle&) = delete;
    WindowToggle& operator=(const WindowToggle&) = delete;

    // Plugs a window in (nullptr unplugs); the toggle takes its closed notice. Not owned.
    void setWindow(ToolWindow* window);
    ToolWindow* window() const { return window_; }

    // The menu item or the button has just been flipped by the user and now reads `on`: the other follows,
    // and the window is opened or closed.
    void switched(bool on);
    // The window went by itself: item cleared, button up.
    void windowClosed();

private:
    void setSwitches(bool on);
    void release();

    Switch& menuItem_;
    Switch* button_;
    ToolWindow* window_ = nullptr;
};

} // namespace shell
