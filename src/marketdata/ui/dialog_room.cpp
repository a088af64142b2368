// Fixed dialog sizes grown for their layouts.
#include "marketdata/ui/dialog_room.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace marketdata {

void fixSizeAtLeast(QWidget& dialog, QSize least) {
    QSize size = least;
    if (const QLayout* layout = dialog.layout()) {
        size.setWidth(std::max(least.width(), layout->totalMinimumSize().width()));
        // Width and height are taken in that order because a word-wrapped hint makes the layout
        // height-for-width: its height is asked at the width just chosen, so a narrower dialog
        // gets a taller hint and a taller fixed size.
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(size.width())
                                                       : layout->totalSizeHint().height();
        size.setHeight(std::max(least.height(), height));
    }
    dialog.setFixedSize(size);
}

} // namespace marketdata
