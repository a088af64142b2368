// The places of a chart window's pictures, as a function of the inner size and the previous places.
#include "chart/pane_layout.h"

#include "platform/rounding.h"

namespace chart {

PaneRects InitialPaneRects() {
    PaneRects r;
    // Fixed places the window gives its pictures at creation; LayoutPanes moves and resizes them
    // from here.
    r.pScale = QRect(8, 8, ScaleStripWidth, 177);
    r.pPic1 = QRect(56, 8, 305, 177);
    r.pScale2 = QRect(8, 184, ScaleStripWidth, 57);
    r.pPic2 = QRect(56, 184, 305, 57);
    r.tScale = QRect(56, 240, 305, TimeStripHeight);
    r.Command1 = QRect(QPoint(0, 0), Command1Size);
    r.Picture1 = QRect(QPoint(0, 0), Picture1Size);
    r.Picture3 = QRect(QPoint(0, 0), Picture3Size);
    return r;
}

namespace {

int share(int height, int numerator) {
    // A quarter share of a height, rounded to whole pixels: for 401, three quarters give 301 and
    // one gives 100, adding back to 401.
    return platform::roundToInt(double(height) * numerator / 4);
}

} // namespace

PaneRects LayoutPanes(QSize inner, int PaneMode, const PaneRects& previous) {
    PaneRects r = previous;
    const int innerWidth = inner.width();
    // Height left for the panes once the time strip's fixed height is taken off; it goes negative
    // when the window is shorter than that strip.
    const int availHeight = inner.height() - r.tScale.height();

    r.pScale.moveTo(0, 0);
    if (PaneMode == 1) {
        // With no height left the price pane keeps its previous height, while the sub pane below
        // accepts a height of 0.
        if (availHeight > 0)
            r.pScale.setHeight(share(availHeight, 3));
        r.pPic1 = QRect(r.pScale.width(), r.pScale.top(), r.pPic1.width(), r.pScale.height());
        if (innerWidth - r.pScale.width() >= 0)
            r.pPic1.setWidth(innerWidth - r.pScale.width());
        // pScale sits at top 0, so pPic1's height is also the y of the sub pane's top.
        r.pPic2.moveTo(r.pPic1.left(), r.pPic1.height());
        if (availHeight >= 0)
            r.pPic2.setHeight(share(availHeight, 1));
        r.pPic2.setWidth(r.pPic1.width());
        r.pScale2 = QRect(r.pScale.left(), r.pPic1.height(), r.pScale2.width(), r.pPic2.height());
        r.tScale.moveTo(r.pPic1.left(), r.pPic1.height() + r.pPic2.height());
        r.tScale.setWidth(r.pPic1.width());
        r.pPic2Visible = true;
        r.Command1.moveTo(0, r.tScale.top());
    } else {
        if (inner.height() - r.tScale.height() > 0)
            r.pScale.setHeight(inner.height() - r.tScale.height());
        r.Command1.moveTo(0, r.pScale.height());
        r.pPic1 = QRect(r.pScale.width(), r.pScale.top(), r.pPic1.width(), r.pScale.height());
        if (innerWidth - r.pScale.width() >= 0)
            r.pPic1.setWidth(innerWidth - r.pScale.width());
        r.tScale.moveTo(r.pPic1.left(), r.pPic1.height());
        r.tScale.setWidth(r.pPic1.width());
        r.pPic2Visible = false;
    }

    // Picture1 sits right of Command1 in its row, and a shown Picture3 stands on Command1's top
    // edge.
    r.Picture1.moveTo(r.Command1.left() + r.Command1.width(), r.Command1.top());
    if (r.Picture3Visible)
        r.Picture3.moveTop(r.Command1.top() - r.Picture3.height());
    return r;
}

} // namespace chart
