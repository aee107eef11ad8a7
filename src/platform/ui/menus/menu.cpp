/*
 * Makes menu items as plain values: three functions create them, and chained setters each fill one
 * field and hand the same item on.
 */
#include "platform/ui/menus/menu.h"

namespace nb {

// Returns a reference to the temporary itself, so the result must be stored as a value before the
// full expression ends.
MenuItem&& MenuItem::access(char letter) && {
    accessLetter = letter;
    return std::move(*this);
}

MenuItem&& MenuItem::key(QString keyName) && {
    shortcut = std::move(keyName);
    return std::move(*this);
}

MenuItem&& MenuItem::hint(QString text) && {
    hintText = std::move(text);
    return std::move(*this);
}

MenuItem&& MenuItem::icon(QString path) && {
    iconPath = std::move(path);
    return std::move(*this);
}

MenuItem&& MenuItem::disabledWhen(Condition condition) && {
    isDisabled = std::move(condition);
    return std::move(*this);
}

MenuItem&& MenuItem::checkedWhen(Condition condition) && {
    isChecked = std::move(condition);
    return std::move(*this);
}

MenuItem bar(QString prompt, std::function<void()> action) {
    return {.prompt = std::move(prompt), .action = std::move(action)};
}

MenuItem popup(QString prompt, Menu items) {
    return {.prompt = std::move(prompt), .items = std::move(items)};
}

MenuItem separator() {
    // The empty prompt is what marks a separator.
    return {};
}

} // namespace nb
