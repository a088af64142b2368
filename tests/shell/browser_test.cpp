// The web window's rules over a fake page view: the starting address, the address list, the title while
// loading and after, the toolbar's actions that start no load.
#include "shell/browser.h"
#include "shell/browser_fixture.h"
#include "shell/product_links.h"

#include <gtest/gtest.h>

namespace {

using testing_browser::FakeBrowserView;

const QString A = QStringLiteral("https://a.example/");
const QString B = QStringLiteral("https://b.example/");

struct FakeWindow : shell::BrowserWindow {
    QString title;
    QStringList titles; // every title set, in order
    QStringList list;
    QString text;
    shell::BrowserModel* model = nullptr;
    bool skipWhileShown = false;
    void setTitle(const QString& t) override {
        title = t;
        titles << t;
    }
    void showAddresses(const QStringList& l, const QString& t) override {
        list = l;
        text = t;
        skipWhileShown = model && model->SkipNavigate;
    }
};

struct Browser : ::testing::Test {
    FakeBrowserView view;
    FakeWindow window;
    shell::BrowserModel model{view, window};

    void SetUp() override {
        window.model = &model;
        view.titles[A] = QStringLiteral("Page A");
        view.titles[B] = QStringLiteral("Page B");
    }
    void visit(const QString& address) {
        model.addressEntered(address);
        view.finishLoad();
    }
};

TEST_F(Browser, AnEmptyStartingAddressOpensABlankWindow) {
    model.Form_Load();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(window.list.isEmpty());
    EXPECT_TRUE(window.title.isEmpty());
    // Typing an address and Enter loads it; typed text becomes an address.
    model.addressEntered(QStringLiteral("a.example"));
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("navigate http://a.example")});
    model.addressEntered(QStringLiteral("   "));
    EXPECT_EQ(view.calls.size(), 1);
}

TEST_F(Browser, TheStartingAddressIsListedAndLoaded) {
    model.StartingAddress = A;
    model.Form_Load();
    EXPECT_EQ(window.list, QStringList{A});
    EXPECT_EQ(window.text, A);
    EXPECT_TRUE(window.skipWhileShown);
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("navigate ") + A});
    EXPECT_EQ(window.title, shell::BrowserWorkingTitle);
    EXPECT_TRUE(model.loading());
    view.finishLoad();
    EXPECT_EQ(window.title, QStringLiteral("Page A"));
    EXPECT_EQ(window.list, QStringList{A});
    EXPECT_FALSE(model.SkipNavigate);
}

TEST_F(Browser, EachAddressIsListedOnceMostRecentFirst) {
    visit(A);
    visit(B);
    EXPECT_EQ(window.list, (QStringList{B, A}));
    visit(A);
    EXPECT_EQ(window.list, (QStringList{A, B}));
    EXPECT_EQ(window.text, A);
    // The comparison is exact: another case is another address.
    visit(QStringLiteral("https://a.example/X"));
    visit(QStringLiteral("https://a.example/x"));
    EXPECT_EQ(window.list.size(), 4);
}

TEST_F(Browser, AListChoiceLoadsAndMovesToTheTop) {
    visit(A);
    visit(B);
    model.addressEntered(window.list.at(1)); // A, chosen from the list
    EXPECT_EQ(view.calls.last(), QStringLiteral("navigate ") + A);
    view.finishLoad();
    EXPECT_EQ(window.list, (QStringList{A, B}));
    // While the rules put the list into the box a choice is no command.
    model.SkipNavigate = true;
    model.addressEntered(B);
    model.SkipNavigate = false;
    EXPECT_EQ(view.calls.size(), 3);
}

TEST_F(Browser, StopShowsTheNameOfWhatIsLoadedAtOnce) {
    visit(A);
    model.addressEntered(B);
    EXPECT_EQ(window.title, shell::BrowserWorkingTitle);
    model.ButtonClick(QStringLiteral("Stop"));
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(window.title, QStringLiteral("Page A"));
    EXPECT_EQ(view.calls.last(), QStringLiteral("stop"));
}

TEST_F(Browser, BackOnTheFirstPageChangesOnlyTheTitle) {
    visit(A);
    view.changeTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(window.title, QStringLiteral("Renamed")); // idle: shown at once
    window.title.clear();
    const QStringList list = window.list;
    model.ButtonClick(QStringLiteral("Back"));
    EXPECT_EQ(window.title, QStringLiteral("Renamed"));
    EXPECT_EQ(window.list, list);
    EXPECT_FALSE(model.loading());
    model.ButtonClick(QStringLiteral("Forward"));
    EXPECT_FALSE(model.loading());
}

TEST_F(Browser, TitleRules) {
    view.titles.erase(B); // a page without a title is named by its address
    visit(A);
    model.addressEntered(B);
    view.changeTitle(QStringLiteral("half loaded")); // while loading: Working... stays
    EXPECT_EQ(window.title, shell::BrowserWorkingTitle);
    view.finishLoad();
    EXPECT_EQ(window.title, B);
    model.ButtonClick(QStringLiteral("Back"));
    EXPECT_EQ(window.title, shell::BrowserWorkingTitle);
    view.finishLoad();
    EXPECT_EQ(window.title, QStringLiteral("Page A"));
    EXPECT_EQ(window.list, (QStringList{A, B}));
    model.ButtonClick(QStringLiteral("Refresh"));
    EXPECT_EQ(window.title, shell::BrowserWorkingTitle);
    view.finishLoad();
    EXPECT_EQ(window.title, QStringLiteral("Page A"));
}

TEST_F(Browser, ToolbarKeys) {
    EXPECT_EQ(shell::browserButtonKeys(),
              (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    model.ButtonClick(QStringLiteral("Home"));
    model.ButtonClick(QStringLiteral("Search"));
    EXPECT_EQ(view.calls, (QStringList{QStringLiteral("navigate ") + shell::ProductHomePage,
                                       QStringLiteral("navigate ") + shell::ProductSearchPage}));
    model.ButtonClick(QStringLiteral("Print"));
    model.ButtonClick(QString());
    EXPECT_EQ(view.calls.size(), 2);
    // Refresh on a blank window starts nothing and shows the (empty) name.
    FakeBrowserView blank;
    FakeWindow w;
    shell::BrowserModel m(blank, w);
    w.title = QStringLiteral("x");
    m.ButtonClick(QStringLiteral("Refresh"));
    EXPECT_EQ(w.title, QString());
}

} // namespace
