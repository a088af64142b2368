// The web window's rules without its window: the list of visited addresses, most recent first, and the
// title ("Working..." while a page loads, then the page's name), over a small interface to the page view.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QWidget;

namespace shell {

// The page view as the web window uses it. A real one wraps QWebEngineView; tests use a fake. It reports
// a load's start and end and a change of the page's title by its signals.
class BrowserView : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The widget that shows the pages (owned by the view's owner window once placed).
    virtual QWidget* widget() = 0;
    virtual void navigate(const QUrl& address) = 0;
    // False when there is no page to go to: nothing starts then.
    virtual bool back() = 0;
    virtual bool forward() = 0;
    virtual bool reload() = 0;
    virtual void stop() = 0;
    virtual QString title() const = 0;
    virtual QUrl url() const = 0;

signals:
    void loadStarted();
    void loadFinished();
    void titleChanged();
};

// What the web-engine plugin library gives: new page views. The library takes BrowserView's own symbols
// from the program that loads it (see web_plugin_host.list).
class BrowserViewPlugin {
public:
    virtual ~BrowserViewPlugin() = default;
    virtual std::unique_ptr<BrowserView> makeView() = 0;
};

// What the rules need of the window: its title and its address box.
class BrowserWindow {
public:
    virtual ~BrowserWindow() = default;
    virtual void setTitle(const QString& title) = 0;
    // The list of the address box and the text it shows.
    virtual void showAddresses(const QStringList& list, const QString& text) = 0;
};

// The toolbar's keys, left to right; each is also the button's tooltip.
const QStringList& browserButtonKeys();

inline const QString BrowserWorkingTitle = QStringLiteral("Working...");

class BrowserModel : public QObject {
    Q_OBJECT
public:
    BrowserModel(BrowserView& view, BrowserWindow& window, QObject* parent = nullptr);

    // The first address; set before Form_Load. Empty: a blank window.
    QString StartingAddress;
    // Set while the rules themselves put the list into the address box, so that its choice is no command.
    bool SkipNavigate = false;

    void Form_Load();
    // Enter in the address box or a choice from its list: go to the text, read as an address.
    void addressEntered(const QString& text);
    // The toolbar: "Back", "Forward", "Stop", "Refresh", "Home", "Search"; another key does nothing.
    void ButtonClick(const QString& key);

    const QStringList& addresses() const { return addresses_; }
    bool loading() const { return loading_; }
    // The page's title, or its address when it has none.
    QString pageName() const;

private:
    void onLoadStarted();
    void onLoadFinished();
    void onTitleChanged();
    void showName();

    BrowserView& view_;
    BrowserWindow& window_;
    QStringList addresses_;
    bool loading_ = false;
};

} // namespace shell

#define QuillonBrowserViewPlugin_iid "org.quillon.BrowserViewPlugin/1"
Q_DECLARE_INTERFACE(shell::BrowserViewPlugin, QuillonBrowserViewPlugin_iid)
