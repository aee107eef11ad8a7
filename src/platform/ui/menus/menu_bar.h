#pragma once

#include "platform/ui/menus/menu.h"

#include <QKeySequence>

#include <QStringList>

#include <map>
#include <vector>

class QKeyEvent;
class QMenuBar;

namespace nb {

class Window;

/// An item with the popups that lead to it, outermost first.
using MenuPath = std::vector<const MenuItem*>;

/// The item that each key of a menu bar reaches: of two with the same key, the one fewer steps from
/// the bar, else the first.
std::map<QKeySequence, MenuPath> shortcutsOf(const Menu& pads);

/// The bars that show a key beside their prompt which reaches another item, as "Math > Tangent".
QStringList keysShownButNotAnswered(const Menu& pads);

/// A window's menu bar. Make it once the window has its layout. Popups are built when first shown.
///
/// Shortcuts are taken before the window's key handlers, also while their bar is disabled. A
/// shortcut that is given twice belongs to the item that is fewer steps from the bar, else the first.
class MenuBar {
public:
    MenuBar(Window& window, Menu pads);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;
    ~MenuBar();

    /// Tests the pads' conditions anew. They are also tested before any use, so this is for the eye.
    void refresh();
    /// Drops a pad's popup down, if the pad is enabled, and returns at once.
    void openPad(const QString& prompt);
    /// The same as a reminder of where the user was. Until the user moves in the popup or lights a bar,
    /// a key other than Esc or one with Alt closes it and acts as if the popup had not been there.
    void reopenPad(const QString& prompt);

    const Menu& pads() const { return pads_; }
    /// The menu bar that a window's bar widget shows; null for a widget that is none.
    static const MenuBar* of(const QWidget& widget);

private:
    using Path = MenuPath;

    void addShortcuts();
    void pressShortcut(const Path& path);
    /// Closes the popups and hands the key on as the window would have had it.
    void passOn(const QKeyEvent& key);
    void run(const MenuItem& item);

    Window& window_;
    Menu pads_;
    QMenuBar* widget_;
    std::map<QKeySequence, Path> shortcuts_;
};

} // namespace nb
