#pragma once

#include <QString>

#include <functional>
#include <vector>

/// Menus as data:
///
///     Menu{
///         popup("Mode", {bar("Decimal", toDecimal).access('D').key("F11").disabledWhen(isDecimal)}),
///         separator(),
///         bar("Exit", [this] { close(); }),
///     }
namespace nb {

struct MenuItem;
using Menu = std::vector<MenuItem>;

/// One line of a menu: a bar that acts, a bar that opens a popup, or a separator.
struct MenuItem {
    using Condition = std::function<bool()>;

    /// The letter that is underlined in the prompt and picks the bar.
    MenuItem&& access(char letter) &&;
    /// The shortcut, named as Qt names it: "Ctrl+T", "Alt+Q", "F11", "Ctrl+Left".
    MenuItem&& key(QString keyName) &&;
    /// The text shown while the pointer rests on the bar.
    MenuItem&& hint(QString text) &&;
    MenuItem&& icon(QString path) &&;
    /// Conditions are tested whenever the bar is shown or its shortcut is pressed.
    MenuItem&& disabledWhen(Condition condition) &&;
    MenuItem&& checkedWhen(Condition condition) &&;

    bool isSeparator() const { return prompt.isEmpty(); }
    bool isPopup() const { return !items.empty(); }
    bool isEnabled() const { return !isDisabled || !isDisabled(); }

    /// Shown as it stands; "&" has no special meaning.
    QString prompt;
    std::function<void()> action;
    Menu items;
    char accessLetter = 0;
    QString shortcut;
    QString hintText;
    QString iconPath;
    Condition isDisabled;
    Condition isChecked;
};

MenuItem bar(QString prompt, std::function<void()> action);
MenuItem popup(QString prompt, Menu items);
MenuItem separator();

} // namespace nb
