#pragma once

#include "platform/core/signal.h"
#include "platform/ui/guard.h"
#include "platform/ui/window.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace nb {

class ValueDrag;

/// How many windows of one module may be open together.
enum class Instances { Single, Many };

/// The names that a kind of window is known by.
struct WindowKind {
    QString module;         ///< What it is opened by: "payment".
    QString published = {}; ///< The program-wide name that holds it while it is open: "oPmnt".
    Instances instances = Instances::Single;
};

/// Knows every kind of window and owns those that are open. Names ignore case, and wherever a
/// `name` is asked for, the module name and the published name both serve.
class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<Window>(Context&, const Arguments&)>;

    /// Only keeps `context`, whose parts need not exist yet.
    explicit WindowRegistry(Context& context);
    ~WindowRegistry();

    /// Registers `T`, built as `T(context, extra..., arguments)` or `T(context, extra...)`.
    /// The extras are copied: pass a model as `std::ref(model)` or a `shared_ptr`.
    template <class T, class... Extra>
    void add(WindowKind kind, Extra... extra) {
        addFactory(std::move(kind), [extra...](Context& context, const Arguments& arguments) {
            if constexpr (std::is_constructible_v<T, Context&, const Extra&..., const Arguments&>)
                return std::unique_ptr<Window>(new T(context, extra..., arguments));
            else
                return std::unique_ptr<Window>(new T(context, extra...));
        });
    }
    void addFactory(WindowKind kind, Factory factory);
    bool knows(const QString& name) const;
    QStringList modules() const;

    /// A program that registers part of its kinds after its first window shows says so here. Until
    /// `allKindsAdded`, a key that opens a kind takes it to be coming and keeps its look.
    void expectMoreKinds() { complete_ = false; }
    void allKindsAdded();
    /// `knows`, or else that the kind may still be added.
    bool mayKnow(const QString& name) const { return !complete_ || knows(name); }

    /// Opens a window, or raises the single one that is open. A modal window is waited for.
    /// Gives null when the window has closed again, and throws for an unknown name.
    Window* open(const QString& name, std::vector<Value> arguments = {});
    template <class T>
    T* open(const QString& name, std::vector<Value> arguments = {}) {
        return dynamic_cast<T*>(open(name, std::move(arguments)));
    }
    /// Opens a window as `open` does, and gives a modal window's result or else the window.
    Value run(const QString& name, std::vector<Value> arguments = {});
    /// What a launcher key does: opens the window, minimises it when shown, else restores it.
    void toggle(const QString& name, std::vector<Value> arguments = {});

    /// Builds `T(context, args...)` from typed arguments; `show()` or `runModal()` opens it.
    template <class T, class... Args>
    T& create(Args&&... args) {
        return createAs<T>({}, std::forward<Args>(args)...);
    }
    /// The same under the names of a registered module.
    template <class T, class... Args>
    T& createAs(const QString& module, Args&&... args) {
        auto window = std::make_unique<T>(context_, std::forward<Args>(args)...);
        return static_cast<T&>(adopt(std::move(window), module));
    }

    /// The newest open window of that name, or null.
    Window* find(const QString& name) const;
    template <class T>
    T* find(const QString& name) const {
        return dynamic_cast<T*>(find(name));
    }
    bool isOpen(const QString& name) const { return find(name) != nullptr; }
    /// The open windows, oldest first.
    const std::vector<Window*>& openWindows() const { return open_; }
    /// The window opened last that is still open, or null.
    Window* top() const;

    /// Closes every window of that name; none need be open.
    void close(const QString& name);
    /// Closes every window, newest first.
    void closeAll();

    /// Whether the program's windows write dates with two-digit years, "03/05/24". A display
    /// setting only: what is typed or stored keeps its century.
    void setShortYears(bool shortYears) { shortYears_ = shortYears; }
    bool showsShortYears() const { return shortYears_; }
    /// From now on the windows write dates, also those of date-times, month-day-year with hyphens,
    /// "03-05-2024". It holds for the rest of the run.
    void useHyphenatedDates() { hyphenatedDates_ = true; }
    /// A date as the windows write it now.
    QString shownDate(QDate date) const;
    /// From now on the windows write date-times on the 24-hour clock without seconds,
    /// "03/05/2024 14:07", in place of "03/05/2024 02:07:09 PM". It holds for the rest of the run.
    void useMinuteClock() { minuteClock_ = true; }
    bool showsMinuteClock() const { return minuteClock_; }
    /// A date-time as the windows write it now.
    QString shownDateTime(const QDateTime& moment) const;

    Guard& guard() { return guard_; }
    ValueDrag& drag() { return *drag_; }

    Signal<> kindsAdded;    ///< When the kinds that were expected have been added.
    Signal<Window&> opened; ///< After its `onOpen` handlers and, unless it starts hidden, showing.
    Signal<Window&> closed; ///< After its names have been withdrawn.
    Signal<const DraggedValue&> dragStarted;

private:
    friend class Window;
    struct Entry {
        WindowKind kind;
        Factory factory;
    };

    const Entry* findEntry(const QString& name) const;
    Window& launch(const QString& name, std::vector<Value> arguments);
    Window& adopt(std::unique_ptr<Window> window, const QString& module);
    void publish(const QString& name, Window& window);
    void withdraw(Window& window);
    void scheduleSweep();
    void destroyClosedWindows();

    Context& context_;
    Guard guard_;
    std::unique_ptr<ValueDrag> drag_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<Window*> open_;
    std::unique_ptr<QObject> sweeper_;
    bool sweepWanted_ = false;
    bool shortYears_ = false;
    bool hyphenatedDates_ = false;
    bool minuteClock_ = false;
    bool complete_ = true;
};

} // namespace nb
