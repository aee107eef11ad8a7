/*
 * Turns menu items into Qt actions and reports the chosen one through a callback. A popup starts
 * out empty and makes its actions at its first showing, one level at a time, so nested popups
 * nobody opens cost next to nothing. Conditions are tested again at every showing, which relies on
 * actions and items standing in the same order.
 */
#include "platform/ui/menus/menu_widgets.h"

#include "platform/ui/theme/theme.h"

#include <QAction>
#include <QMenu>

namespace nb {
namespace {

QString markedPrompt(const MenuItem& item) {
    QString text = QString(item.prompt).replace("&", "&&");
    if (item.accessLetter == 0)
        return text;
    // The exact case is looked for first: in "Save As" the letter 'A' marks "As", while 'a' marks
    // the second letter of "Save".
    qsizetype position = text.indexOf(item.accessLetter);
    if (position < 0)
        position = text.indexOf(item.accessLetter, 0, Qt::CaseInsensitive);
    return position < 0 ? text : text.insert(position, '&');
}

} // namespace

QAction* addMenuItem(QWidget& menu, const MenuItem& item, const MenuChoice& chosen) {
    auto* action = new QAction(markedPrompt(item), &menu);
    action->setObjectName(item.prompt);
    action->setSeparator(item.isSeparator());
    action->setCheckable(item.isChecked != nullptr);
    if (!item.hintText.isEmpty())
        action->setToolTip(item.hintText);
    if (!item.iconPath.isEmpty())
        action->setIcon(theme::icon(item.iconPath));

    if (item.isPopup()) {
        auto* popup = new QMenu(&menu);
        fillWhenShown(*popup, item.items, chosen);
        action->setMenu(popup);
    } else {
        // Only the label: the menu bar listens for the key, also before this popup exists.
        if (!item.shortcut.isEmpty())
            action->setText(action->text() + "\t" + item.shortcut);
        // The item is held by reference, so moving or reallocating its list would leave the action
        // dangling.
        QObject::connect(action, &QAction::triggered, [&item, chosen] { chosen(item); });
    }
    menu.addAction(action);
    return action;
}

void fillWhenShown(QMenu& popup, const Menu& items, MenuChoice chosen) {
    popup.setToolTipsVisible(true);
    QObject::connect(&popup, &QMenu::aboutToShow, [&popup, &items, chosen = std::move(chosen)] {
        if (popup.actions().isEmpty()) {
            for (const MenuItem& item : items)
                addMenuItem(popup, item, chosen);
        }
        applyConditions(popup, items);
    });
}

void applyConditions(QWidget& menu, const Menu& items) {
    const QList<QAction*> actions = menu.actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // Items are paired by position, so an action added to the widget by other means would
        // shift the pairs or run past the end of the items.
        const MenuItem& item = items[i];
        actions[i]->setEnabled(item.isEnabled());
        actions[i]->setChecked(item.isChecked && item.isChecked());
    }
}

} // namespace nb
