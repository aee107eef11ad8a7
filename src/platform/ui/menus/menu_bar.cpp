#include "platform/ui/menus/menu_bar.h"

#include "platform/ui/menus/menu_widgets.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>

#include <deque>

namespace nb {
namespace {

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

} // namespace

MenuBar::MenuBar(Window& window, Menu pads)
    : window_(window),
      pads_(std::move(pads)),
      widget_(new WatchedMenuBar(window.widget(), [this] { refresh(); })) {
    widget_->setNativeMenuBar(false);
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

void MenuBar::addShortcuts() {
    std::deque<Path> waiting;
    for (const MenuItem& pad : pads_)
        waiting.push_back({&pad});

    QSet<QKeySequence> taken;
    for (; !waiting.empty(); waiting.pop_front()) {
        const Path& path = waiting.front();
        for (const MenuItem& item : path.back()->items) {
            if (item.isPopup() || !item.shortcut.isEmpty())
                waiting.emplace_back(path).push_back(&item);
        }
        const QKeySequence keys(path.back()->shortcut);
        if (keys.isEmpty() || taken.contains(keys))
            continue;
        taken.insert(keys);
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
