// The web window frmBrowser: a child window of the main window with a toolbar, the address strip and the
// page view, placed by the resize rule; a thin layer over shell::BrowserModel. The page view comes from a
// maker so that only the program, not this library, links the web engine.
#pragma once

#include "shell/browser.h"

#include <QSize>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QMdiArea;
class QToolBar;

namespace shell {

// Makes the page view of each new web window; it may make none (the web engine could not be loaded). A
// reference, so that an owner without its maker does not build.
using BrowserViewMaker = std::unique_ptr<BrowserView> (&)();

class frmBrowser : public QWidget, public BrowserWindow {
    Q_OBJECT
public:
    // The size the window opens with, frame included (6540 x 5130 twips).
    static constexpr QSize OpeningSize{436, 342};

    explicit frmBrowser(std::unique_ptr<BrowserView> view, QWidget* parent = nullptr);
    ~frmBrowser() override;

    BrowserModel& model() { return *model_; }
    // Set before the window loads.
    void setStartingAddress(const QString& address) { model_->StartingAddress = address; }
    // Lays out, then goes to the starting address when there is one.
    void Form_Load();

    QToolBar* tbToolBar() const { return tbToolBar_; }
    QWidget* picAddress() const { return picAddress_; }
    QLabel* lblAddress() const { return lblAddress_; }
    QComboBox* cboAddress() const { return cboAddress_; }
    QWidget* brwWebBrowser() const { return view_->widget(); }

    void setTitle(const QString& title) override;
    void showAddresses(const QStringList& list, const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();

    std::unique_ptr<BrowserView> view_;
    std::unique_ptr<BrowserModel> model_;
    QToolBar* tbToolBar_ = nullptr;
    QWidget* picAddress_ = nullptr;
    QLabel* lblAddress_ = nullptr;
    QComboBox* cboAddress_ = nullptr;
};

// "Web 浏览器(&W)": a new web window in the area, shown, active and loading `StartingAddress`.
frmBrowser* openBrowserWindow(QMdiArea& area, std::unique_ptr<BrowserView> view,
                              const QString& StartingAddress);

} // namespace shell
