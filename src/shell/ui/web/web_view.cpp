// The web-engine plugin library: BrowserView over QWebEngineView, whose history decides whether Back and
// Forward go anywhere, drawn by the software scene graph.
#include "shell/browser.h"

#include <QPointer>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace shell {

namespace {

class WebEngineView : public BrowserView {
public:
    WebEngineView() : view_(new QWebEngineView) {
        connect(view_, &QWebEngineView::loadStarted, this, &BrowserView::loadStarted);
        connect(view_, &QWebEngineView::loadFinished, this, [this](bool) { emit loadFinished(); });
        connect(view_, &QWebEngineView::titleChanged, this, [this](const QString&) { emit titleChanged(); });
    }
    // The view belongs to the window it is placed in; one never placed goes with this object.
    ~WebEngineView() override {
        if (view_ && !view_->parent())
            delete view_;
    }

    QWidget* widget() override { return view_; }
    void navigate(const QUrl& address) override { view_->load(address); }
    bool back() override {
        if (!view_->history()->canGoBack())
            return false;
        view_->back();
        return true;
    }
    bool forward() override {
        if (!view_->history()->canGoForward())
            return false;
        view_->forward();
        return true;
    }
    bool reload() override {
        if (view_->url().isEmpty())
            return false;
        view_->reload();
        return true;
    }
    void stop() override { view_->stop(); }
    QString title() const override { return view_->title(); }
    QUrl url() const override { return view_->url(); }

private:
    QPointer<QWebEngineView> view_;
};

} // namespace

class WebEnginePlugin : public QObject, public BrowserViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuillonBrowserViewPlugin_iid)
    Q_INTERFACES(shell::BrowserViewPlugin)
public:
    // The page view draws through a Qt Quick scene inside the widget. Drawn with OpenGL, that scene makes
    // every window it enters flush through OpenGL, which on X11 needs another kind of native window: the
    // main window's would be destroyed and made again the first time a page view enters it, losing its
    // maximised state, flickering, and leaving the windows tied to it (the palette) on the old one. Made
    // OpenGL-ready from the start, every start would load the OpenGL driver and paint through it. Drawn
    // by the software scene graph, the page goes into the widgets' own painting; the web engine then
    // composes its pages without the graphics card. Set before the first view, when the engine starts.
    WebEnginePlugin() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    std::unique_ptr<BrowserView> makeView() override { return std::make_unique<WebEngineView>(); }
};

} // namespace shell

#include "web_view.moc"
