// The main window's toolbar as data: 22 buttons by position with key, tool tip and kind, and the entries
// of the two drop-down lists (button 9: K-line styles, button 8: indicators and overlays).
#pragma once

#include <QString>
#include <vector>

namespace shell {

enum class ButtonKind { Push, Separator, Group, Toggle, DropDown };

struct ToolbarButton {
    int position = 0; // 1 to 22
    QString key;      // empty for a separator
    QString toolTip;
    ButtonKind kind = ButtonKind::Push;
    // The key of a command that no menu item offers, in its portable text ("Alt+2"); empty for the others,
    // which the menus reach.
    QString shortcut;
};

constexpr int ToolbarButtonCount = 22;

// The buttons in position order.
const std::vector<ToolbarButton>& ToolbarButtons();
// The button at a position 1 to 22; nullptr outside.
const ToolbarButton* toolbarButton(int position);
// The position of the button with this key; 0 when no button has it.
int toolbarPosition(const QString& key);

struct ListEntry {
    QString key;  // what choosing the entry sends
    QString text; // what the list shows
};

// Button 9 ("K线类型"): the six styles, key and text alike.
const std::vector<ListEntry>& KLineTypeEntries();
// Button 8 ("指标选择"): sub-chart indicators, a divider, main-chart overlays, a divider, the trading system.
const std::vector<ListEntry>& IndicatorEntries();

} // namespace shell
