// The web window's address list and title rules.
#include "shell/browser.h"

#include "shell/product_links.h"

namespace shell {

// Built on the first call and kept. ButtonClick compares against these exact strings, so a key
// changed here alone would reach its do-nothing branch.
const QStringList& browserButtonKeys() {
    static const QStringList keys{QStringLiteral("Back"), QStringLiteral("Forward"),
                                  QStringLiteral("Stop"), QStringLiteral("Refresh"),
                                  QStringLiteral("Home"), QStringLiteral("Search")};
    return keys;
}

// The model keeps references to the view and the window, so both must outlive it.
BrowserModel::BrowserModel(BrowserView& view, BrowserWindow& window, QObject* parent)
    : QObject(parent), view_(view), window_(window) {
    connect(&view_, &BrowserView::loadStarted, this, &BrowserModel::onLoadStarted);
    connect(&view_, &BrowserView::loadFinished, this, &BrowserModel::onLoadFinished);
    connect(&view_, &BrowserView::titleChanged, this, &BrowserModel::onTitleChanged);
}

QString BrowserModel::pageName() const {
    const QString title = view_.title();
    return title.isEmpty() ? view_.url().toString() : title;
}

void BrowserModel::Form_Load() {
    if (StartingAddress.isEmpty())
        return;
    addresses_ = QStringList{StartingAddress};
    // SkipNavigate brackets showAddresses so that, if the box reports its new text as a choice,
    // addressEntered returns at once rather than start a second navigation.
    SkipNavigate = true;
    window_.showAddresses(addresses_, StartingAddress);
    SkipNavigate = false;
    view_.navigate(QUrl::fromUserInput(StartingAddress));
}

void BrowserModel::addressEntered(const QString& text) {
    if (SkipNavigate)
        return;
    const QUrl address = QUrl::fromUserInput(text.trimmed());
    // Blank text becomes an empty address and is dropped.
    if (address.isEmpty() || !address.isValid())
        return;
    view_.navigate(address);
}

void BrowserModel::ButtonClick(const QString& key) {
    // Stays true for Home and Search: navigate starts a load, whose signals set the title.
    bool startsLoad = true;
    if (key == QLatin1String("Back")) {
        startsLoad = view_.back();
    } else if (key == QLatin1String("Forward")) {
        startsLoad = view_.forward();
    } else if (key == QLatin1String("Stop")) {
        view_.stop();
        // Cleared here so that the check below shows the page's name at once.
        loading_ = false;
        startsLoad = false;
    } else if (key == QLatin1String("Refresh")) {
        startsLoad = view_.reload();
    } else if (key == QLatin1String("Home")) {
        view_.navigate(QUrl(ProductHomePage));
    } else if (key == QLatin1String("Search")) {
        view_.navigate(QUrl(ProductSearchPage));
    } else {
        return;
    }
    // An action that starts no load shows the page's name at once.
    if (!startsLoad && !loading_)
        showName();
}

void BrowserModel::onLoadStarted() {
    loading_ = true;
    window_.setTitle(BrowserWorkingTitle);
}

void BrowserModel::onLoadFinished() {
    loading_ = false;
    showName();
    // The page's address moves to the top of the list, once.
    const QString address = view_.url().toString();
    SkipNavigate = true;
    // removeOne then prepend keeps each address once: finishing a on the list b, a gives a, b.
    addresses_.removeOne(address);
    addresses_.prepend(address);
    window_.showAddresses(addresses_, address);
    SkipNavigate = false;
}

void BrowserModel::onTitleChanged() {
    // A title change during a load leaves Working... in place.
    if (!loading_)
        showName();
}

void BrowserModel::showName() {
    window_.setTitle(pageName());
}

} // namespace shell
