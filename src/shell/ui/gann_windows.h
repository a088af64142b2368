// The Gann tool windows plugged into the main window: each loaded when first needed and unloaded when the
// user closes it, shown and hidden by its toggle, and the boxes the chart window writes into them.
#pragma once

#include "chart/chart_commands.h"
#include "shell/ui/main_commands_ui.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace ganntools {
class Calculator;
class CircleWindow;
class Day2Day;
class FrmHelix;
class ganpic;
} // namespace ganntools

namespace shell {

class frmMain;

// A tool window loaded when it is first needed and unloaded when the user closes it (the window deletes
// itself on close), so that it comes back with its load defaults. Shown, and closed or hidden, as a
// WidgetToolWindow of the given kind; its closed notice goes out when the user closes it.
class LoadedToolWindow : public ToolWindow {
public:
    using Loader = std::function<QWidget*()>; // a new top-level window, deleted on close
    LoadedToolWindow(Loader load, WidgetToolWindow::CloseKind kind);
    ~LoadedToolWindow() override; // unloads the window
    LoadedToolWindow(const LoadedToolWindow&) = delete;
    LoadedToolWindow& operator=(const LoadedToolWindow&) = delete;

    // The window, loaded hidden when it is not loaded.
    QWidget* window();
    // The window when it is loaded, else nullptr.
    QWidget* loaded() const { return window_; }

    void open() override;
    void close() override;
    bool isOpen() const override;

private:
    Loader load_;
    WidgetToolWindow::CloseKind kind_;
    QPointer<QWidget> window_;
    std::unique_ptr<WidgetToolWindow> shown_;
};

// The Gann chart window's boxes as the chart window writes them: the window is loaded hidden, nothing is
// drawn or shown.
class GanpicBoxes : public chart::GannChartBoxes {
public:
    explicit GanpicBoxes(LoadedToolWindow& window) : window_(window) {}
    void setText2(const QString& text) override;
    void setText5(const QString& text) override;

private:
    ganntools::ganpic* ganpic();
    LoadedToolWindow& window_;
};

// The spiral projection's start-date boxes as the chart window writes them: the window is loaded hidden,
// nothing is calculated or shown.
class HelixStartBoxes : public chart::HelixBoxes {
public:
    explicit HelixStartBoxes(LoadedToolWindow& window) : window_(window) {}
    void setText1(int index, const QString& text) override;

private:
    LoadedToolWindow& window_;
};

// The Gann tool windows of a main window: the Gann chart window on mnuGannChart (F7), hidden rather than
// closed by its item, and as the chart window's GannChartBoxes; the calculator, the two circles and the
// time calculator on their toggles (the last three as fixed children in the main window's area); the
// spiral projection on the cycle-calculator menu and as the chart window's HelixBoxes, reading the main
// window's cycle-calculator choice. The Gann chart window, the calculator and the projection are windows of
// their own owned by the main window, which the window system keeps above it and minimises with it.
class GannWindows {
public:
    GannWindows(frmMain& main, const QString& programFolder);
    ~GannWindows();
    GannWindows(const GannWindows&) = delete;
    GannWindows& operator=(const GannWindows&) = delete;

    // As their toggles show and close them.
    ToolWindow& ganpicWindow() { return ganpic_; }
    ToolWindow& calculatorWindow() { return calculator_; }
    ToolWindow& timeCircleWindow() { return timeCircle_; }
    ToolWindow& priceCircleWindow() { return priceCircle_; }
    ToolWindow& day2dayWindow() { return day2day_; }

    // The boxes the chart window writes, loading their window hidden when it is not loaded.
    chart::GannChartBoxes* ganpicBoxes() { return &ganpicBoxes_; }
    chart::HelixBoxes* helixBoxes() { return &helixBoxes_; }
    // Shows the spiral projection without waiting.
    void showFrmHelix() { helix_.open(); }

    // Each window when it is loaded, else nullptr.
    ganntools::ganpic* loadedGanpic() const;
    ganntools::Calculator* loadedCalculator() const;
    ganntools::CircleWindow* loadedTimeCircle() const;
    ganntools::CircleWindow* loadedPriceCircle() const;
    ganntools::Day2Day* loadedDay2Day() const;
    ganntools::FrmHelix* loadedFrmHelix() const;

private:
    LoadedToolWindow ganpic_;
    GanpicBoxes ganpicBoxes_;
    LoadedToolWindow calculator_;
    LoadedToolWindow timeCircle_;
    LoadedToolWindow priceCircle_;
    LoadedToolWindow day2day_;
    LoadedToolWindow helix_;
    HelixStartBoxes helixBoxes_;
};

} // namespace shell
