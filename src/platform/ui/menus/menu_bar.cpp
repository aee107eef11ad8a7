#include "platform/ui/menus/menu_bar.h"

#include "platform/ui/menus/menu_widgets.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

#include <deque>
#include <functional>

namespace nb {
namespace {

const char* const menuBarProperty = "nbMenuBar";

/// Visits every item with the popups that lead to it, those nearer the bar first.
void visitNearestFirst(const Menu& pads, const std::function<void(const MenuPath&)>& visit) {
    std::deque<MenuPath> waiting;
    for (const MenuItem& pad : pads)
        waiting.push_back({&pad});
    for (; !waiting.empty(); waiting.pop_front()) {
        const MenuPath& path = waiting.front();
        for (const MenuItem& item : path.back()->items)
            waiting.emplace_back(path).push_back(&item);
        visit(path);
    }
}

/// An item's keys, named as Qt names them in any language: the program has no translations, and
/// reading a name in the user's language first looks it up among all of Qt's translated key names.
QKeySequence keysOf(const MenuItem& item) {
    return QKeySequence(item.shortcut, QKeySequence::PortableText);
}

QString pathText(const MenuPath& path) {
    QStringList prompts;
    for (const MenuItem* item : path)
        prompts << item->prompt;
    return prompts.join(" > ");
}

/// Tells when the user is about to use it.
class WatchedMenuBar : public QMenuBar {
public:
    WatchedMenuBar(QWidget* parent, Action approached)
        : QMenuBar(parent), approached_(std::move(approached)) {}

private:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Enter:
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::WindowActivate: approached_(); break;
        default: break;
        }
        return QMenuBar::event(event);
    }

    Action approached_;
};

bool isMove(const QKeyEvent& key) {
    static const QSet<int> moves{Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,
                                 Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
                                 Qt::Key_Tab,  Qt::Key_Backtab};
    return moves.contains(key.key());
}

/// Keys that a popup takes however it came down: leaving, the menu keys with Alt, and choosing the
/// bar that the pointer or a move has lit.
bool isChoice(const QMenu& popup, const QKeyEvent& key) {
    static const QSet<int> choosing{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    const bool leaves = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Alt;
    return leaves || key.modifiers().testFlag(Qt::AltModifier) ||
           (choosing.contains(key.key()) && popup.activeAction() != nullptr);
}

/// Watches a popup that came down by itself, and hands on the keys that the user meant for the
/// window: all but a choice, until the user moves in the popup and so takes it up.
class KeyPassing : public QObject {
public:
    KeyPassing(QMenu& popup, std::function<void(const QKeyEvent&)> passOn)
        : QObject(&popup), popup_(popup), passOn_(std::move(passOn)) {
        popup.installEventFilter(this);
        QObject::connect(&popup, &QMenu::aboutToHide, this, &QObject::deleteLater);
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isChoice(popup_, key))
            return false;
        popup_.removeEventFilter(this);
        if (isMove(key))
            return false;
        passOn_(key);
        return true;
    }

    QMenu& popup_;
    std::function<void(const QKeyEvent&)> passOn_;
};

} // namespace

std::map<QKeySequence, MenuPath> shortcutsOf(const Menu& pads) {
    std::map<QKeySequence, MenuPath> shortcuts;
    visitNearestFirst(pads, [&shortcuts](const MenuPath& path) {
        // Most items have no key, and parsing even an empty key text costs more than the rest.
        if (path.back()->shortcut.isEmpty())
            return;
        if (const QKeySequence keys = keysOf(*path.back()); !keys.isEmpty())
            shortcuts.emplace(keys, path);
    });
    return shortcuts;
}

QStringList keysShownButNotAnswered(const Menu& pads) {
    const std::map<QKeySequence, MenuPath> shortcuts = shortcutsOf(pads);
    QStringList unanswered;
    visitNearestFirst(pads, [&](const MenuPath& path) {
        const MenuItem& item = *path.back();
        // A pad or a popup takes its key without showing it.
        if (!item.isPopup() && !item.shortcut.isEmpty() && shortcuts.at(keysOf(item)).back() != &item)
            unanswered << pathText(path);
    });
    return unanswered;
}

const MenuBar* MenuBar::of(const QWidget& widget) {
    return static_cast<const MenuBar*>(widget.property(menuBarProperty).value<void*>());
}

MenuBar::MenuBar(Window& window, Menu pads)
    : window_(window),
      pads_(std::move(pads)),
      widget_(new WatchedMenuBar(window.widget(), [this] { refresh(); })) {
    widget_->setNativeMenuBar(false);
    widget_->setProperty(menuBarProperty, QVariant::fromValue(static_cast<void*>(this)));
    for (const MenuItem& pad : pads_)
        addMenuItem(*widget_, pad, [this](const MenuItem& chosen) { run(chosen); });
    addShortcuts();
    window.widget()->layout()->setMenuBar(widget_);
}

MenuBar::~MenuBar() {
    delete widget_;
}

void MenuBar::refresh() {
    applyConditions(*widget_, pads_);
}

void MenuBar::openPad(const QString& prompt) {
    refresh();
    auto* pad = widget_->findChild<QAction*>(prompt, Qt::FindDirectChildrenOnly);
    if (pad && pad->isEnabled())
        widget_->setActiveAction(pad);
}

void MenuBar::reopenPad(const QString& prompt) {
    openPad(prompt);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup && popup->menuAction() == widget_->activeAction())
        new KeyPassing(*popup, [this](const QKeyEvent& key) { passOn(key); });
}

void MenuBar::passOn(const QKeyEvent& key) {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (const auto shortcut = shortcuts_.find(QKeySequence(key.keyCombination()));
        shortcut != shortcuts_.end())
        return pressShortcut(shortcut->second);
    QWidget* target = window_.widget()->focusWidget() ? window_.widget()->focusWidget() : window_.widget();
    QKeyEvent press(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    key.count());
    QCoreApplication::sendEvent(target, &press);
}

void MenuBar::addShortcuts() {
    shortcuts_ = shortcutsOf(pads_);
    for (const auto& [keys, path] : shortcuts_) {
        auto* shortcut = new QShortcut(keys, widget_);
        for (const auto signal : {&QShortcut::activated, &QShortcut::activatedAmbiguously})
            QObject::connect(shortcut, signal, [this, path] { pressShortcut(path); });
    }
}

void MenuBar::pressShortcut(const Path& path) {
    if (!std::ranges::all_of(path, &MenuItem::isEnabled))
        return;
    if (path.back()->isPopup())
        openPad(path.front()->prompt);
    else
        run(*path.back());
}

void MenuBar::run(const MenuItem& item) {
    window_.context().windows.guard().run([this, &item] {
        item.action();
        refresh();
    });
}

} // namespace nb
