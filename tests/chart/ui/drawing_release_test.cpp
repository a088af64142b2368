// Every tool of the palette dragged on a chart window with the mouse: once the button is released, the pane
// shows what a redraw of the chart shows. The preview's rubber band, guide line or text is gone; nothing
// but the stored drawing stays.
#include "chart/ui/chart_window.h"

#include "chart/quote_files_fixture.h"
#include "common/recording_main_window.h"
#include "drawtools/engine.h"
#include "drawtools/tool_table.h"
#include "platform/ui/picture_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace chart;

namespace {

enum class Pane { Price, Sub };

struct Drag {
    int tool;
    Qt::MouseButton button;
    Pane pane = Pane::Price;
};

// The mouse on a pane as the user moves it: a press, moves with the button held, a release.
struct Mouse {
    QWidget* pane;
    void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(pane, button, {}, at); }
    void release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(pane, button, {}, at); }
    void move(Qt::MouseButtons held, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, pane->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(pane, &move);
    }
    // Moves in steps from `from` to `to`.
    void moveAlong(Qt::MouseButtons held, QPoint from, QPoint to) {
        for (int step = 1; step <= 4; ++step)
            move(held, from + (to - from) * step / 4);
    }
};

// The number of pixels in which two images differ (all of them when the sizes differ).
qsizetype differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qsizetype(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row);
    }
    return differing;
}

TEST(DrawingRelease, ThePaneShowsWhatARedrawShows) {
    QTemporaryDir dir;
    ChartShared shared;
    QStringListModel model;
    // Bars that rise and fall, so that every tool's figure crosses candles of both colours.
    std::vector<KLineRec> bars = chart_test::risingBars(160, 10, 0.25f);
    for (size_t i = 80; i < bars.size(); ++i) {
        const float close = 30 - float(i - 80) * 0.2f;
        bars[i].ClosePrice = close;
        bars[i].OpenPrice = close + 0.25f;
        bars[i].HighPrice = close + 1;
        bars[i].LowPrice = close - 1;
    }
    chart_test::useTextSource(shared, dir.path(), "600000", bars, model);

    // Each tool with the buttons that draw with it; the sub pane only ever previews.
    std::vector<Drag> drags;
    for (int tool = 1; tool <= drawtools::ToolCount; ++tool)
        drags.push_back({tool, Qt::LeftButton});
    for (const int tool : {5, 10, 11, 12})
        drags.push_back({tool, Qt::RightButton});
    for (const int tool : {3, 10, 13, 21})
        drags.push_back({tool, Qt::LeftButton, Pane::Sub});

    for (const Drag& drag : drags) {
        const drawtools::ToolEntry& entry = *drawtools::toolEntry(drawtools::standardTools(), drag.tool);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(QString::fromUtf16(entry.toolTip),
                              drag.button == Qt::LeftButton ? "left" : "right",
                              drag.pane == Pane::Sub ? "on the sub pane" : "")
                         .toStdString());
        test_fakes::RecordingMainWindow main;
        main.marks[{MenuArray::mnuDrawTools, 1}] = true;
        frmDrawPic w(shared, &main, &model);
        w.resize(720, 480);
        w.commands().rCfmChk(2); // two panes
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        shared.CurDrawTool = qint16(drag.tool);
        platform::PictureBox* pane = drag.pane == Pane::Price ? w.pPic1 : w.pPic2;
        Mouse mouse{pane};
        const QPoint from(pane->width() / 4, pane->height() / 3),
            to(pane->width() * 2 / 3, pane->height() * 3 / 4);

        if (entry.gesture == drawtools::Gesture::ClickThenDrag) {
            // The first click fixes the third point; the rubber band follows to the second press.
            const QPoint first(pane->width() / 8, pane->height() * 2 / 3);
            mouse.press(drag.button, first);
            mouse.release(drag.button, first);
            mouse.moveAlong(Qt::NoButton, first, from);
        }
        const int stored = w.state().DrawList.DrawCount;
        const QImage before = pane->grab().toImage();
        mouse.press(drag.button, from);
        mouse.moveAlong(drag.button, from, to);
        const bool previews =
            (drag.button == Qt::LeftButton ? entry.blocks->previewLeft : entry.blocks->previewRight);
        EXPECT_EQ(pane->picture().hasTransient(), previews) << "the preview shows while the button is held";
        mouse.release(drag.button, to);
        if (drag.pane == Pane::Price) {
            ASSERT_EQ(w.state().DrawList.DrawCount, stored + 1) << "the release stores the drawing";
        }

        const QImage shown = pane->grab().toImage();
        w.Form_Resize();
        const QImage redrawn = pane->grab().toImage();
        EXPECT_EQ(differingPixels(shown, redrawn), 0);
        if (drag.pane == Pane::Price) {
            EXPECT_GT(differingPixels(shown, before), 0) << "the drawing shows";
        }
    }
}

} // namespace
