#pragma once

#include "platform/ui/menus/menu.h"

class QAction;
class QMenu;
class QWidget;

namespace nb {

/// Told which bar the user has chosen.
using MenuChoice = std::function<void(const MenuItem&)>;

/// Adds an item to a menu or a menu bar. The item must outlive the widget.
QAction* addMenuItem(QWidget& menu, const MenuItem& item, const MenuChoice& chosen);

/// Makes a popup build its bars when it is first shown, and test their conditions every time.
void fillWhenShown(QMenu& popup, const Menu& items, MenuChoice chosen);

/// Tests the conditions of the items that were added to a menu or a menu bar.
void applyConditions(QWidget& menu, const Menu& items);

} // namespace nb
