#include "platform/ui/window_registry.h"

#include "platform/core/date_text.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/internal/value_drag.h"
#include "platform/ui/internal/window_state.h"
#include "platform/ui/theme/theme.h"

#include <QObject>

#include <ranges>
#include <utility>

namespace nb {
namespace {

bool sameName(const QString& one, const QString& other) {
    return !one.isEmpty() && one.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace

WindowRegistry::WindowRegistry(Context& context)
    : context_(context),
      guard_([&context] { context.store.commit(); }),
      drag_(std::make_unique<ValueDrag>()),
      sweeper_(std::make_unique<QObject>()) {
    theme::apply();
    guard_.onIdle([this] { scheduleSweep(); });
}

WindowRegistry::~WindowRegistry() {
    // The models that close handlers would save to may be gone by now; `closeAll` is for that.
    open_.clear();
    for (const auto& window : windows_)
        window->state_->phase = Window::State::Phase::Closed;
    while (!windows_.empty())
        windows_.pop_back();
}

void WindowRegistry::addFactory(WindowKind kind, Factory factory) {
    std::erase_if(entries_, [&kind](const Entry& entry) { return sameName(entry.kind.module, kind.module); });
    entries_.push_back({std::move(kind), std::move(factory)});
}

const WindowRegistry::Entry* WindowRegistry::findEntry(const QString& name) const {
    for (const auto names : {&WindowKind::module, &WindowKind::published}) {
        for (const Entry& entry : entries_) {
            if (sameName(entry.kind.*names, name))
                return &entry;
        }
    }
    return nullptr;
}

bool WindowRegistry::knows(const QString& name) const {
    return findEntry(name) != nullptr;
}

void WindowRegistry::allKindsAdded() {
    if (std::exchange(complete_, true))
        return;
    kindsAdded();
}

QStringList WindowRegistry::modules() const {
    QStringList names;
    for (const Entry& entry : entries_)
        names.append(entry.kind.module);
    return names;
}

Window& WindowRegistry::launch(const QString& name, std::vector<Value> arguments) {
    const Entry* known = findEntry(name);
    if (!known)
        throw Error(QString("There is no window '%1'.").arg(name), name);
    const Entry entry = *known;
    if (Window* window = entry.kind.instances == Instances::Single ? find(entry.kind.module) : nullptr) {
        window->bringToFront();
        return *window;
    }
    Window& window = adopt(entry.factory(context_, arguments), entry.kind.module);
    if (window.isModal())
        window.runModal();
    else
        window.show();
    return window;
}

QString WindowRegistry::shownDate(QDate date) const {
    const QString text = shortYears_ ? shortDateText(date) : dateText(date);
    return hyphenatedDates_ ? QString(text).replace('/', '-') : text;
}

QString WindowRegistry::shownDateTime(const QDateTime& moment) const {
    const QString text = minuteClock_ ? minuteDateTimeText(moment) : dateTimeText(moment);
    return hyphenatedDates_ ? QString(text).replace('/', '-') : text;
}

Window& WindowRegistry::adopt(std::unique_ptr<Window> window, const QString& module) {
    window->state_->module = module;
    if (window->name().isEmpty())
        window->setName(module);
    const Entry* entry = findEntry(module);
    if (entry && !entry->kind.published.isEmpty())
        window->publishAs(entry->kind.published);
    windows_.push_back(std::move(window));
    return *windows_.back();
}

Window* WindowRegistry::open(const QString& name, std::vector<Value> arguments) {
    Window& window = launch(name, std::move(arguments));
    return window.isOpen() ? &window : nullptr;
}

Value WindowRegistry::run(const QString& name, std::vector<Value> arguments) {
    Window& window = launch(name, std::move(arguments));
    return window.isOpen() ? Value(ObjectRef(window)) : window.result();
}

void WindowRegistry::toggle(const QString& name, std::vector<Value> arguments) {
    Window* window = find(name);
    if (!window)
        open(name, std::move(arguments));
    else if (window->isVisible() && window->state() != WindowState::Minimized)
        window->setState(WindowState::Minimized);
    else
        window->bringToFront();
}

Window* WindowRegistry::find(const QString& name) const {
    for (Window* window : open_ | std::views::reverse) {
        if (window->isNamed(name))
            return window;
    }
    return nullptr;
}

Window* WindowRegistry::top() const {
    return open_.empty() ? nullptr : open_.back();
}

void WindowRegistry::close(const QString& name) {
    const std::vector<Window*> windows = open_;
    for (Window* window : windows | std::views::reverse) {
        if (window->isNamed(name))
            window->close();
    }
}

void WindowRegistry::closeAll() {
    const std::vector<Window*> windows = open_;
    for (Window* window : windows | std::views::reverse)
        window->close();
}

void WindowRegistry::publish(const QString& name, Window& window) {
    context_.interpreter.publish(name, window);
}

void WindowRegistry::withdraw(Window& window) {
    const bool wasOpen = std::erase(open_, &window) > 0;
    for (const QString& name : std::as_const(window.state_->publishedNames)) {
        if (context_.interpreter.findObject(name) != &window)
            continue;
        if (Window* older = find(name))
            publish(name, *older);
        else
            context_.interpreter.release(name);
    }
    if (wasOpen)
        guard_.attempt([&] { closed(window); });
    sweepWanted_ = true;
    scheduleSweep();
}

void WindowRegistry::scheduleSweep() {
    // From the event loop, since the widget whose event closed the window is still on the stack.
    if (sweepWanted_ && !guard_.isBusy())
        QMetaObject::invokeMethod(
            sweeper_.get(), [this] { destroyClosedWindows(); }, Qt::QueuedConnection);
}

void WindowRegistry::destroyClosedWindows() {
    if (guard_.isBusy() || !std::exchange(sweepWanted_, false))
        return;
    // They leave the list before they are destroyed, as a destructor may open or close others.
    std::vector<std::unique_ptr<Window>> gone;
    for (auto& window : windows_) {
        if (window->state_->phase == Window::State::Phase::Closed)
            gone.push_back(std::move(window));
    }
    std::erase(windows_, nullptr);
}

} // namespace nb
