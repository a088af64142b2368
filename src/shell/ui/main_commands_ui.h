// The command layer of the main window: every menu item, right-click menu item, toolbar button and toolbar
// list entry connected to its command; chart commands sent to the active child only when it is a chart
// window; the window toggles; the programs started beside Quillon; printing; arranging the children.
#pragma once

#include "shell/main_commands.h"
#include "shell/window_toggles.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace shell {

class frmMain;

// A window plugged in as a ToolWindow. open() shows it (inside its child-window frame when it has one) and
// brings it to the front; close() closes it, or hides it with Hide. When it closes or hides by other means
// (its close box) or is deleted, the closed notice goes out.
class WidgetToolWindow : public QObject, public ToolWindow {
public:
    enum class CloseKind { Close, Hide };
    explicit WidgetToolWindow(QWidget* window, CloseKind kind = CloseKind::Close, QObject* parent = nullptr);
    void open() override;
    void close() override;
    bool isOpen() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* frame() const; // the child-window frame around the window, or the window itself
    QPointer<QWidget> window_;
    CloseKind kind_;
};

// The windows the seven toggles start with, one for each ToggledWindow; not owned. A reference each, so
// that a toggle without its window does not build.
struct ToggledWindows {
    ToolWindow& Tool;
    ToolWindow& ganpic;
    ToolWindow& GannSet;
    ToolWindow& Calculator;
    ToolWindow& TimeCircle;
    ToolWindow& PriceCircle;
    ToolWindow& Day2Day;

    ToolWindow& of(ToggledWindow which) const;
};

class MainCommands : public QObject {
    Q_OBJECT
public:
    // Connects the commands to `main`'s actions, each toggle with its window of `windows`.
    MainCommands(frmMain& main, const ToggledWindows& windows);
    ~MainCommands() override;

    // The toggle of one window: its menu item, button and window.
    WindowToggle& toggle(ToggledWindow which);

    // Where the other programs are looked for (the executable's folder unless set).
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    // How a program is started and how Quillon ends at once (tests replace both).
    void setProgramStarter(std::function<bool(const QString& path)> starter) { start_ = std::move(starter); }
    void setImmediateEnd(std::function<void()> end) { end_ = std::move(end); }
    // With a file set, printing goes into that PDF file instead of the default printer.
    void setPrintFile(const QString& pdfPath) { printFile_ = pdfPath; }

    // ---- Commands, as the menus and buttons run them.
    void styleOrIndicator(const QString& name);
    void startPennick();
    void startNuvrel();
    void printActiveChild();
    void cascadeChildren();
    void tileChildren(bool oneAboveTheOther);
    void arrangeIcons();

private:
    void connectMenus();
    void connectToolbar();
    void onToolbarButton(int position, const QString& key);
    void connectItem(const QString& name, int index, std::function<void(QAction*)> command);
    void connectArray(const QString& name, std::function<void(int index, QAction*)> command);

    frmMain& main_;
    CommandWindows& windows_; // the main window itself
    struct ToggleParts;
    std::array<std::unique_ptr<ToggleParts>, 7> toggles_;
    QString programFolder_;
    std::function<bool(const QString&)> start_;
    std::function<void()> end_;
    QString printFile_;
};

} // namespace shell
