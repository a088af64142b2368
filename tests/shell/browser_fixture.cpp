// The fake page view.
#include "shell/browser_fixture.h"

namespace testing_browser {

void FakeBrowserView::startLoad(const QUrl& address) {
    // Only the pending address is kept here. The history, url and title stay as they are until
    // finishLoad.
    pending_ = address;
    loading = true;
    emit loadStarted();
}

void FakeBrowserView::navigate(const QUrl& address) {
    calls << QStringLiteral("navigate ") + address.toString();
    // -1 marks a new page: finishLoad then adds an entry instead of moving to an existing one.
    pendingIndex_ = -1;
    startLoad(address);
}

bool FakeBrowserView::back() {
    calls << QStringLiteral("back");
    // With no page yet current_ is -1, so Back starts nothing, though the call is still recorded.
    if (current_ <= 0)
        return false;
    pendingIndex_ = current_ - 1;
    startLoad(history_[size_t(pendingIndex_)]);
    return true;
}

bool FakeBrowserView::forward() {
    calls << QStringLiteral("forward");
    if (current_ + 1 >= int(history_.size()))
        return false;
    pendingIndex_ = current_ + 1;
    startLoad(history_[size_t(pendingIndex_)]);
    return true;
}

bool FakeBrowserView::reload() {
    calls << QStringLiteral("reload");
    if (url_.isEmpty())
        return false;
    pendingIndex_ = current_;
    startLoad(url_);
    return true;
}

void FakeBrowserView::stop() {
    calls << QStringLiteral("stop");
    if (!loading)
        return;
    loading = false;
    // Stop ends the load without moving the history or url, and the pending address is forgotten.
    emit loadFinished();
}

void FakeBrowserView::finishLoad() {
    if (!loading)
        return;
    if (pendingIndex_ >= 0) {
        current_ = pendingIndex_;
    } else {
        // Entries past the current one are dropped: history A, B, C at A, then a new page D, gives
        // A, D.
        history_.resize(size_t(current_ + 1));
        history_.push_back(pending_);
        current_ = int(history_.size()) - 1;
    }
    url_ = pending_;
    const auto t = titles.find(url_.toString());
    title_ = t == titles.end() ? QString() : t->second;
    loading = false;
    // titleChanged is sent before loadFinished, so a listener sees the new title while the load
    // still counts as running.
    emit titleChanged();
    emit loadFinished();
}

void FakeBrowserView::changeTitle(const QString& title) {
    title_ = title;
    emit titleChanged();
}

} // namespace testing_browser
