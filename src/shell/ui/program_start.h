// Quillon's start: the single-instance test, the splash, and then the main window created, loaded and
// shown. One instance for the program's run.
#pragma once

#include "chart/chart_state.h"
#include "shell/ui/browser_window.h"

#include <QObject>
#include <QString>
#include <memory>

namespace platform {
class SettingsStore;
class SingleInstance;
} // namespace platform

namespace shell {

class aboutform;
class frmMain;

class QuillonProgram : public QObject {
    Q_OBJECT
public:
    // `store` keeps the placement; `makeBrowserView` makes the web windows' page views; tests pass a store
    // of their own and a short splash tick.
    QuillonProgram(const QString& programFolder, platform::SettingsStore& store,
                   BrowserViewMaker makeBrowserView, int splashTickMs = 100);
    ~QuillonProgram() override;

    // Shows the splash, or, when another copy of the program runs on the same program folder, the message
    // "已经运行！" and returns false: nothing has been read or written then. A lock file that cannot be made,
    // and a settings store kept in memory, are told before the splash.
    bool start();

    aboutform* splash() const { return splash_.get(); }
    frmMain* mainWindow() const { return main_.get(); }
    chart::ChartShared& shared() { return shared_; }

signals:
    // The main window is loaded and shown.
    void mainWindowShown();
    // The main window has unloaded: the program ends.
    void ended();

private:
    void showMainWindow();

    chart::ChartShared shared_;
    platform::SettingsStore& store_;
    BrowserViewMaker makeBrowserView_;
    int splashTickMs_;
    std::unique_ptr<platform::SingleInstance> instance_;
    std::unique_ptr<aboutform> splash_;
    std::unique_ptr<frmMain> main_;
};

// The program's entry after the application object exists: start, then run the event loop. The web
// windows' page views come from `makeBrowserView`.
int runQuillon(BrowserViewMaker makeBrowserView);

} // namespace shell
