// A page view for the web window's tests: it records what it is asked, keeps a history like a browser's,
// and reports a load's start at once and its end when the test says so.
#pragma once

#include "shell/browser.h"

#include <QStringList>
#include <QUrl>

class QWidget;
#include <map>
#include <vector>

namespace testing_browser {

class FakeBrowserView : public shell::BrowserView {
public:
    // `widget` stands for the page; the window it is placed in owns it (none for tests without a window).
    explicit FakeBrowserView(QWidget* widget = nullptr) : widget_(widget) {}

    QWidget* widget() override { return widget_; }
    void navigate(const QUrl& address) override;
    bool back() override;
    bool forward() override;
    bool reload() override;
    void stop() override;
    QString title() const override { return title_; }
    QUrl url() const override { return url_; }

    // The page that is loading arrives: its address and title (by `titles`) are the page's, the load ends.
    void finishLoad();
    // A page's script changes its title.
    void changeTitle(const QString& title);

    std::map<QString, QString> titles; // address -> title; an address without one has none
    QStringList calls;                 // "navigate <url>", "back", ... in order
    bool loading = false;

private:
    void startLoad(const QUrl& address);

    QWidget* widget_;
    std::vector<QUrl> history_;
    int current_ = -1;
    int pendingIndex_ = -1; // the history slot a Back or Forward load will take
    QUrl pending_;
    QUrl url_;
    QString title_;
};

} // namespace testing_browser
