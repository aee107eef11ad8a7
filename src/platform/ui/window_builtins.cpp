/*
 * Gives scripts their routines for opening windows, letting events through, pausing, adding
 * controls and binding events. Two tables translate the names that scripts use into control types
 * and event kinds, and an unknown name raises an error. A bound script function is called from a
 * handler on the control, which turns the event's details into plain values. The routines that
 * wait do so through the guard of the window registry.
 */
#include "platform/ui/window_builtins.h"

#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/ui/controls.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

#include <QCoreApplication>
#include <QWidget>

namespace nb {
namespace {

constexpr double longestWaitSeconds = 24 * 60 * 60;
constexpr int addedControlWidth = 100;

// Gives the creation of every control type the same signature, so that a plain function pointer to
// it fits in the table below.
template <class T>
Control& make(Container& parent, const QString& name) {
    return parent.add<T>(name);
}

struct ControlKind {
    const char* name;
    Control& (*make)(Container&, const QString&);
};

// Several names may stand for one type, as \"commandbutton\", \"button\" and \"key\" do. The
// lookup ignores case, so the lower case here does not bind scripts.
constexpr ControlKind controlKinds[] = {
    {"commandbutton", make<Key>},   {"button", make<Key>},      {"key", make<Key>},
    {"label", make<Label>},         {"textbox", make<TextBox>}, {"editbox", make<EditBox>},
    {"numberbox", make<NumberBox>}, {"spinner", make<Spinner>}, {"checkbox", make<CheckBox>},
    {"combobox", make<DropDown>},   {"listbox", make<ListBox>}, {"shape", make<Shape>},
    {"image", make<Picture>},       {"container", make<Panel>}, {"timer", make<WindowTimer>},
};

struct NamedEvent {
    const char* name;
    EventKind kind;
};

// Destroy and Release both stand for Close, so functions bound to each of them run at the same
// moment of closing.
constexpr NamedEvent namedEvents[] = {
    {"Click", EventKind::Click},
    {"RightClick", EventKind::RightClick},
    {"DblClick", EventKind::DoubleClick},
    {"MouseDown", EventKind::MouseDown},
    {"MouseUp", EventKind::MouseUp},
    {"MouseMove", EventKind::MouseMove},
    {"MouseEnter", EventKind::MouseEnter},
    {"MouseLeave", EventKind::MouseLeave},
    {"MouseWheel", EventKind::Wheel},
    {"KeyPress", EventKind::KeyPress},
    {"GotFocus", EventKind::GotFocus},
    {"LostFocus", EventKind::LostFocus},
    {"InteractiveChange", EventKind::Change},
    {"ProgrammaticChange", EventKind::ChangeByCode},
    {"Valid", EventKind::Commit},
    {"Timer", EventKind::Tick},
    {"Activate", EventKind::Activate},
    {"Deactivate", EventKind::Deactivate},
    {"Moved", EventKind::Move},
    {"Resize", EventKind::Resize},
    {"Destroy", EventKind::Close},
    {"Release", EventKind::Close},
};

// Works for any table whose rows have a `name`. Blanks around the wanted name and its case are
// ignored, so \" click \" finds \"Click\". The returned reference points into the table, which
// must therefore outlive its use.
template <class Row, std::size_t Count>
const Row& rowNamed(const Row (&rows)[Count], const QString& name, const QString& what) {
    for (const Row& row : rows) {
        if (name.trimmed().compare(row.name, Qt::CaseInsensitive) == 0)
            return row;
    }
    throw Error(QString("There is no %1 '%2'.").arg(what, name), name);
}

template <class T>
T& expect(Object& object, const QString& what) {
    // Casting the pointer gives null on a mismatch, where casting the reference would throw
    // std::bad_cast instead of an error with a readable text.
    auto* typed = dynamic_cast<T*>(&object);
    if (!typed)
        throw Error(QString("The object is not %1.").arg(what));
    return *typed;
}

Control& addControl(Object& target, const QString& kind, const QString& name) {
    auto& container = expect<Container>(target, "a window");
    // Names must be unique within the container, and this is checked before anything is created.
    if (name.isEmpty() || container.hasMember(name))
        throw Error(QString("The name '%1' cannot be given to a new control.").arg(name), name);
    // An unknown kind throws before make() is called, so the container is left as it was.
    Control& control = rowNamed(controlKinds, kind, "kind of control").make(container, name);
    // A timer is given no place. Other controls start at the top left, 100 wide and 26 high, until
    // the script moves them.
    if (!dynamic_cast<WindowTimer*>(&control))
        control.place({0, 0, addedControlWidth, theme::controlHeight});
    return control;
}

/// A mouse event's position is the control's own; scripts get it in the window's, which stay put
/// while a control is dragged about.
std::vector<Value> argumentsOf(const Event& event, const Control& control) {
    // The order of the values matters, since a script function receives them by position and may
    // take only the first few.
    const MousePress& mouse = event.mouse;
    switch (event.kind) {
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove: {
        // For a control at (30, 40) in its window, a press at (5, 5) within it is reported as (35,
        // 45).
        const QPoint position = control.widget()->mapTo(control.window().widget(), mouse.position);
        return {static_cast<int>(mouse.button), static_cast<int>(mouse.held), position.x(), position.y()};
    }
    case EventKind::KeyPress: return {event.key.code, static_cast<int>(event.key.held)};
    case EventKind::Wheel: return {event.direction};
    default: return event.arguments;
    }
}

void bindEvent(Interpreter& interpreter, Object& target, const QString& eventName, const QString& function) {
    auto& control = expect<Control>(target, "a control");
    const EventKind kind = rowNamed(namedEvents, eventName, "event").kind;
    // Without tracking, Qt reports mouse movement only while a button is held down.
    if (kind == EventKind::MouseMove)
        control.widget()->setMouseTracking(true);
    // The name is copied because the handler outlives this call, while the interpreter and the
    // control are held by reference and must outlive the handler. The function is looked up by
    // name at each event, not at binding.
    control.on(kind, [&interpreter, &control, function](Event& event) {
        // The function gets as many of the event's details as it asks for.
        std::vector<Value> arguments = argumentsOf(event, control);
        // A MouseDown has four values: a function with two parameters gets the button and the held
        // state, and one with five gets false as the fifth. The lower limit of 0 keeps a negative
        // count from turning into a huge size.
        arguments.resize(std::max(interpreter.parameterCount(function), 0), false);
        interpreter.call(function, arguments);
    });
}

} // namespace

// The routines hold the context by reference, so it must exist for as long as they can be called.
void installWindowBuiltins(Context& context) {
    const auto add = [&context](const QString& signature, auto function, const QString& help) {
        context.routines.add({Callable(signature, std::move(function)), "Windows", help, true});
    };
    add(
        "DOFORM(module, arguments)",
        [&context](const QString& module, Arguments arguments) {
            return context.windows.run(module, {arguments.begin(), arguments.end()});
        },
        "Opens a window and gives it, or waits for a modal window and gives its result.");
    // Handles the events that are already pending and returns, without waiting for new ones.
    add(
        "DOEVENTS()",
        [&context] { context.windows.guard().waitForInput([] { QCoreApplication::processEvents(); }); },
        "Lets the windows repaint and take what the user has done meanwhile.");
    add(
        "WAIT(seconds)",
        [&context](double seconds) {
            // Clamping comes before the conversion, so a negative number becomes 0 and a huge one
            // a day, or 86,400,000 milliseconds, which the rounding can hold. For example, 1.5
            // seconds become 1500.
            const Milliseconds duration(std::llround(std::clamp(seconds, 0.0, longestWaitSeconds) * 1000));
            context.windows.guard().waitForInput([&] { context.desktop.clock.wait(duration); });
        },
        "Pauses the script while the program goes on.");
    add("ADDCONTROL(window, kind, name)", addControl,
        "Adds a control to a window: a \"commandbutton\", \"label\", \"textbox\", \"checkbox\", \"timer\" "
        "and so on.");
    add(
        "BINDEVENT(control, event, functionName)",
        [&context](Object& control, const QString& event, const QString& function) {
            bindEvent(context.interpreter, control, event, function);
        },
        "Has a function called whenever an event such as \"Click\" happens to a control.");
}

} // namespace nb
