// The web-engine plugin library: BrowserView over QWebEngineView, whose history decides whether Back and
// Forward go anywhere.
#include "shell/browser.h"

#include <QPointer>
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
    std::unique_ptr<BrowserView> makeView() override { return std::make_unique<WebEngineView>(); }
};

} // namespace shell

#include "web_view.moc"
