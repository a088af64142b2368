// The main window's menus as data: the menu bar and the right-click menus, each item with its name, its
// number in an item array, caption, shortcut and kind of check mark. The main window builds its menus
// from these tables; the commands connect to the items by name.
#pragma once

#include <QString>
#include <vector>

namespace shell {

enum class CheckKind {
    None,      // never shows a check mark
    Toggle,    // a click flips its mark
    Radio,     // an item array of which one item is checked: a click checks it and clears the others
    FlipOther, // an item array whose click flips the item and clears the other items (all may be clear)
};

struct MenuNode {
    enum Kind { Item, Separator, Submenu };
    Kind kind = Item;
    QString name;   // the item's or menu's name, as mnuDrawTools; the array name for array items
    int index = -1; // item number within an item array; -1 for a single item
    QString caption;
    QString shortcut; // "Ctrl+O", "F7"; empty for none
    CheckKind check = CheckKind::None;
    bool checkedAtStart = false;
    std::vector<MenuNode> children; // a submenu's items
};

// The menus of the menu bar in order, each a Submenu node.
const std::vector<MenuNode>& MenuBar();
// The right-click menus, each a Submenu node that never shows on the menu bar.
const std::vector<MenuNode>& PopupMenus();

// The item numbers of an item array in their menu order, found in both tables; empty when no such array.
std::vector<int> arrayIndices(const QString& arrayName);

} // namespace shell
