// The fixed sizes of the data dialogs at any font.
#pragma once

#include <QSize>

class QWidget;

namespace marketdata {

// Fixes `dialog`'s size at `least`, or larger where its layout needs more room at the dialog's font: wider
// for its widest row, then taller for its controls at that width (the folder lists with their rows, a hint
// wrapped to its lines). Every control that may show must be in the layout, not hidden, when it is called.
void fixSizeAtLeast(QWidget& dialog, QSize least);

} // namespace marketdata
