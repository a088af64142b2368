// imgTool: the pictures of the cycle toolbar's eleven buttons, drawn by the program.
#pragma once

#include <QIcon>

namespace chart {

// Button 1 to 11 of Toolbar1, top to bottom; an empty icon for any other number.
QIcon imgTool(int button);

} // namespace chart
