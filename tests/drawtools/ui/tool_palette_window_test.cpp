// The palette offscreen: its buttons, the press, press-another and re-press of a tool, its close box, its
// size and its place beside a main window of 11235 x 7380 twips.
#include "drawtools/ui/tool_palette_window.h"

#include "common/x_display.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {

using drawtools::Tool;

struct PaletteTest : ::testing::Test {
    QWidget main;
    qint16 CurDrawTool = 0;
    std::unique_ptr<Tool> palette;

    void SetUp() override {
        main.show();
        // The outer size the palette reads: 11235 x 7380 twips, whatever frame the platform adds.
        main.resize(QSize(11235 / 15, 7380 / 15) - (main.frameGeometry().size() - main.size()));
        ASSERT_EQ(main.frameGeometry().size(), QSize(749, 492));
        palette = std::make_unique<Tool>(CurDrawTool, &main);
        palette->show();
    }

    // The index shown pressed (-1 for none), checking that every other button shows raised.
    int pressedIndex() const {
        int pressed = -1;
        for (int i = 0; i < drawtools::PaletteButtons; ++i) {
            const bool down = palette->dwn[size_t(i)]->isVisible();
            EXPECT_NE(down, palette->Up[size_t(i)]->isVisible()) << i;
            if (down) {
                EXPECT_EQ(pressed, -1) << "two tools pressed";
                pressed = i;
            }
        }
        return pressed;
    }
};

TEST_F(PaletteTest, SizeAndPlace) {
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("画图工具"));
    EXPECT_TRUE(palette->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ((palette->windowFlags() & Qt::WindowType_Mask), Qt::Tool);
    // 1225 x 2975 twips, at (440, 100) for a main window of 11235 x 7380 twips.
    EXPECT_EQ(palette->frameGeometry().size(), QSize(82, 198));
    EXPECT_EQ(palette->frameGeometry().topLeft(), QPoint(440, 100));
    EXPECT_EQ(palette->minimumSize(), palette->maximumSize());
    EXPECT_EQ(palette->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // Three columns of 25-pixel pictures, seven rows, dwn(i) over Up(i).
    EXPECT_EQ(palette->Up[0]->geometry(), QRect(1, 2, 25, 25));
    EXPECT_EQ(palette->Up[2]->geometry(), QRect(51, 2, 25, 25));
    EXPECT_EQ(palette->Up[20]->geometry(), QRect(51, 152, 25, 25));
    for (int i = 0; i < drawtools::PaletteButtons; ++i)
        EXPECT_EQ(palette->dwn[size_t(i)]->geometry(), palette->Up[size_t(i)]->geometry());
    EXPECT_TRUE(palette->rect().contains(palette->Up[20]->geometry()));
}

TEST_F(PaletteTest, TooltipsAreTheToolNames) {
    EXPECT_EQ(palette->Up[0]->toolTip(), QStringLiteral("江恩线"));
    EXPECT_EQ(palette->dwn[0]->toolTip(), QStringLiteral("江恩线"));
    EXPECT_EQ(palette->Up[4]->toolTip(), QStringLiteral("直线"));
    EXPECT_EQ(palette->Up[20]->toolTip(), QStringLiteral("时间距离"));
}

TEST_F(PaletteTest, PressPressAnotherAndPressAgain) {
    EXPECT_EQ(pressedIndex(), -1);
    QTest::mousePress(palette->Up[4], Qt::LeftButton);
    EXPECT_EQ(CurDrawTool, 5);
    EXPECT_EQ(pressedIndex(), 4);
    // The release of that click belongs to the raised picture, now hidden: nothing changes.
    QTest::mouseRelease(palette->Up[4], Qt::LeftButton);
    EXPECT_EQ(CurDrawTool, 5);
    EXPECT_EQ(pressedIndex(), 4);

    QTest::mouseClick(palette->Up[7], Qt::LeftButton);
    EXPECT_EQ(CurDrawTool, 8);
    EXPECT_EQ(pressedIndex(), 7);

    // A click on the pressed picture: its press does nothing, its release drops the tool.
    QTest::mousePress(palette->dwn[7], Qt::LeftButton);
    EXPECT_EQ(CurDrawTool, 8);
    QTest::mouseRelease(palette->dwn[7], Qt::LeftButton);
    EXPECT_EQ(CurDrawTool, 0);
    EXPECT_EQ(pressedIndex(), -1);
}

TEST_F(PaletteTest, CloseBoxDropsTheToolAndTheNextLoadStartsRaised) {
    QSignalSpy unloaded(palette.get(), &Tool::unloaded);
    QTest::mouseClick(palette->Up[10], Qt::LeftButton);
    ASSERT_EQ(CurDrawTool, 11);
    EXPECT_TRUE(palette->close());
    EXPECT_EQ(CurDrawTool, 0);
    EXPECT_EQ(unloaded.count(), 1);
    palette->show();
    EXPECT_EQ(pressedIndex(), -1);
    EXPECT_EQ(CurDrawTool, 0);
}

TEST_F(PaletteTest, HiddenAndShownAgainKeepsItsTool) {
    QTest::mouseClick(palette->Up[2], Qt::LeftButton);
    palette->hide(); // as with a minimised main window
    palette->move(0, 0);
    palette->show();
    EXPECT_EQ(CurDrawTool, 3);
    EXPECT_EQ(pressedIndex(), 2);
    EXPECT_EQ(palette->pos(), QPoint(0, 0)) << "not placed again";
}

TEST_F(PaletteTest, Screenshot) {
    QTest::mouseClick(palette->Up[4], Qt::LeftButton);
    const QImage image = palette->grab().toImage();
    EXPECT_EQ(image.size(), palette->size());
    // The pressed face is darker at its top-left corner than a raised one.
    const QImage up = palette->Up[3]->grab().toImage();
    const QImage down = palette->dwn[4]->grab().toImage();
    EXPECT_EQ(up.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(down.pixelColor(0, 0), QColor(0, 0, 0));
    if (qEnvironmentVariableIsSet("QUILLON_SCREENSHOTS"))
        image.scaled(image.size() * 3).save(qEnvironmentVariable("QUILLON_SCREENSHOTS") + "/palette.png");
}

// Where frames exist, every opening of the palette has the one size, the first too when it comes beside a
// maximised main window, whose frame (without borders) stands in before the palette's own is known. The
// outer size is the layout's, or larger where a frame leaves the buttons too little room.
TEST(PaletteOnAnXServer, OneSizeAtEveryOpening) {
    test_x::XDisplay x;
    if (!x.present())
        GTEST_SKIP() << "no Xvfb and openbox to make frames with";
    ASSERT_FALSE(x.display().isEmpty()) << x.error().toStdString();
    QProcess probe;
    probe.setProcessEnvironment(x.environment());
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/palette_probe"));
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0)
        << (out + QString::fromLocal8Bit(probe.readAllStandardError())).toStdString();

    struct Opening {
        QSize inner, outer;
        bool whole;
    };
    std::vector<Opening> openings;
    const QRegularExpression line(QStringLiteral("inner=(\\d+)x(\\d+) outer=(\\d+)x(\\d+) whole=(\\d)"));
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        openings.push_back({QSize(m.captured(1).toInt(), m.captured(2).toInt()),
                            QSize(m.captured(3).toInt(), m.captured(4).toInt()), m.captured(5) == u"1"});
    }
    ASSERT_EQ(openings.size(), 3u) << out.toStdString();
    for (size_t i = 0; i < openings.size(); ++i) {
        SCOPED_TRACE(out.toStdString());
        EXPECT_EQ(openings[i].inner, openings[0].inner) << "opening " << i + 1;
        EXPECT_EQ(openings[i].outer, openings[0].outer) << "opening " << i + 1;
        EXPECT_TRUE(openings[i].whole);
        EXPECT_EQ(openings[i].outer.expandedTo(QSize(82, 198)), openings[i].outer);
    }
}

} // namespace
