// How the random user works inside one window: a run of actions in the order a person might take
// them, the controls and events least tried first, and a walk of the focus through every control.

#include "random_user/random_user.h"

#include "app/program.h"
#include "platform/ui/window_registry.h"
#include "random_user/rubbish.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace nb::monkey {
namespace {

constexpr int shortestRun = 10;
constexpr int longestRun = 40;
/// The share of a run's steps that go on to the next control, as a person does; the rest go to
/// what has been tried least.
constexpr double inOrder = 0.75;
constexpr double keyInstead = 0.25;

bool takesTyping(const QWidget& widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return !line->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable();
    return qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget);
}

/// A widget that a user works directly: a box, a key, a list, not the frame around them. The
/// editor inside a spin box or a combo box counts as its owner.
bool isControl(const QWidget& widget) {
    if (!widget.isVisible() || !widget.isEnabled() || widget.size().isEmpty())
        return false;
    const QWidget* parent = widget.parentWidget();
    if (qobject_cast<const QLineEdit*>(&widget) && parent &&
        (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)))
        return false;
    return takesTyping(widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
           widget.focusPolicy() != Qt::NoFocus;
}

/// What a person fills in on their way through a window.
bool isInput(const QWidget& widget) {
    return takesTyping(widget) || qobject_cast<const QCheckBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
}

/// What a person types into a box: mostly numbers and formulas, now and then anything.
QString typedText(std::mt19937& random) {
    static const QStringList numbers{"4", "12.5", "-3", "0", "100", "2.75", "1e3"};
    static const QStringList formulas{"a + 10 * b", "x^2 - y / 3", "2 * r + h", "p * (1 + i)"};
    const int kind = std::uniform_int_distribution(0, 9)(random);
    const QStringList& list = kind < 4 ? numbers : formulas;
    return kind < 7 ? list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)]
                    : rubbish(random);
}

QString describedIn(const QWidget& widget) {
    const QString name =
        widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
    return widget.window()->objectName() + "." + name;
}

} // namespace

QString eventName(Event event) {
    static const QStringList names{"click", "right-click", "type", "focus", "wheel", "drag"};
    return names[static_cast<int>(event)];
}

std::vector<QWidget*> RandomUser::controlsOf(QWidget& window) const {
    // In the order of the focus chain, which is the order of the eye, then the rest.
    std::vector<QWidget*> controls;
    QWidget* next = &window;
    do {
        next = next->nextInFocusChain();
        if (next && next->window() == &window && isControl(*next) &&
            std::ranges::find(controls, next) == controls.end())
            controls.push_back(next);
    } while (next && next != &window && controls.size() < 1000);
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (isControl(*widget) && std::ranges::find(controls, widget) == controls.end())
            controls.push_back(widget);
    return controls;
}

std::vector<Event> RandomUser::eventsFor(const QWidget& control) const {
    std::vector<Event> events{Event::Click, Event::RightClick, Event::Focus, Event::Wheel, Event::Drag};
    if (takesTyping(control))
        events.push_back(Event::Type);
    return events;
}

int& RandomUser::tally(const QWidget& control, Event event) {
    return tallies_[describedIn(control) + ' ' + eventName(event)];
}

QWidget* RandomUser::windowToWorkIn() {
    // Mostly a window that has been worked in least, opened for the purpose, as a person opens a
    // window to use it.
    if (modalDepth_ > 0 || modules_.isEmpty() || chance(0.3))
        return someWindow();
    const auto fewestRuns = std::ranges::min(modules_, {}, [this](const QString& m) { return runsIn_[m]; });
    QStringList least;
    for (const QString& module : std::as_const(modules_))
        if (runsIn_[module] == runsIn_[fewestRuns])
            least += module;
    const QString module = least[below(int(least.size()))];
    ++runsIn_[module];
    note("open " + module + " to work in it");
    Context& context = program_->context();
    context.windows.guard().run([&] { context.windows.open(module); });
    if (program_->hasEnded())
        return nullptr;
    const Window* opened = context.windows.find(module);
    return opened && opened->widget()->isVisible() && !QApplication::activeModalWidget() ? opened->widget()
                                                                                         : someWindow();
}

void RandomUser::workInWindow() {
    QPointer<QWidget> window = windowToWorkIn();
    if (!window)
        return;
    note("work in " + window->objectName());
    if (walkedWindows_.insert(window->objectName()).second)
        walkFocus(*window);
    const int steps = shortestRun + below(longestRun - shortestRun + 1);
    QSet<QWidget*> setInRun;
    for (int step = 0; step < steps && stillWorking(window); ++step) {
        std::vector<QWidget*> controls = controlsOf(*window);
        if (controls.empty())
            return;
        const auto last = std::ranges::find(controls, lastControl_.data());
        QWidget* control = nullptr;
        Event event = Event::Click;
        if (last != controls.end() && chance(inOrder)) {
            // The next box or option, or now and then one of the window's keys.
            const bool anyKey = chance(keyInstead);
            auto next = std::next(last);
            // An option that was set in this run stays as it is.
            const auto isSet = [&](QWidget* widget) {
                return qobject_cast<QCheckBox*>(widget) && setInRun.contains(widget);
            };
            for (; next != controls.end() && !anyKey && (!isInput(**next) || isSet(*next)); ++next) {
            }
            control = next != controls.end() && !anyKey ? *next : controls[below(int(controls.size()))];
            event = takesTyping(*control) ? Event::Type : Event::Click;
        } else {
            std::tie(control, event) = leastTried(controls);
        }
        ++done;
        if (event == Event::Click)
            setInRun.insert(control);
        actOn(*control, event, controls);
        settle();
    }
}

std::pair<QWidget*, Event> RandomUser::leastTried(const std::vector<QWidget*>& controls) {
    int fewest = std::numeric_limits<int>::max();
    std::vector<std::pair<QWidget*, Event>> candidates;
    for (QWidget* control : controls) {
        for (const Event event : eventsFor(*control)) {
            const int tried = tally(*control, event);
            if (tried < fewest)
                candidates.clear();
            if (tried <= fewest)
                candidates.emplace_back(control, event);
            fewest = std::min(fewest, tried);
        }
    }
    return candidates[below(int(candidates.size()))];
}

void RandomUser::actOn(QWidget& target, Event event, const std::vector<QWidget*>& controls) {
    QPointer<QWidget> control = &target;
    ++tally(target, event);
    lastControl_ = control;
    note(QString("%1 %2").arg(eventName(event), describedIn(target)));
    switch (event) {
    case Event::Click: return mouse_.click(*control, {});
    case Event::RightClick: return mouse_.click(*control, {.button = Qt::RightButton});
    case Event::Wheel: return mouse_.turnWheel(*control, chance(0.5) ? 1 : -1);
    case Event::Drag: return mouse_.drag(*control, *controls[below(int(controls.size()))]);
    case Event::Focus:
        if (!driver::activate(*control))
            return;
        control->setFocus(Qt::TabFocusReason);
        return driver::pressKey(*control->window(), chance(0.5) ? "Tab" : "Shift+Tab");
    case Event::Type: break;
    }
    mouse_.click(*control, {});
    if (!control || !driver::activate(*control))
        return;
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && chance(0.5))
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    const QString text = typedText(random_);
    note(QString("type \"%1\"").arg(text.left(40)));
    for (const QChar character : text) {
        if (!focused)
            return;
        const auto key =
            character == '\t' ? Qt::Key_Tab : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, focused, key, QString(character), Qt::NoModifier);
    }
    // A person moves on by Tab, by a click into the next box, by the key beside the box, or by a
    // key of the keyboard.
    if (!focused || !focused->window()->isVisible())
        return;
    const int how = below(4);
    if (how == 0)
        return driver::pressKey(*focused->window(), "Tab");
    if (how == 1)
        return driver::pressKey(*focused->window(), keyNames()[below(int(keyNames().size()))]);
    auto next = std::ranges::find(controls, control.data());
    if (next != controls.end())
        ++next;
    QPointer<QWidget> aimed = how == 2                 ? keyBeside(*control, controls)
                              : next != controls.end() ? *next
                                                       : nullptr;
    if (aimed) {
        note("click into " + describedIn(*aimed));
        mouse_.click(*aimed, {});
        if (how == 2)
            lastControl_ = aimed;
    }
}

QWidget* RandomUser::keyBeside(QWidget& box, const std::vector<QWidget*>& controls) const {
    // The nearest key to the right of the box or below it, as the eye finds it.
    const QPoint from = box.mapTo(box.window(), QPoint(box.width(), box.height() / 2));
    QWidget* nearest = nullptr;
    int shortest = std::numeric_limits<int>::max();
    for (QWidget* control : controls) {
        if (!qobject_cast<QPushButton*>(control))
            continue;
        const QPoint to = control->mapTo(box.window(), QPoint(0, control->height() / 2));
        const QPoint way = to - from;
        const int distance =
            way.manhattanLength() + (way.x() < -box.width() || way.y() < -box.height() ? 10000 : 0);
        if (distance < shortest) {
            shortest = distance;
            nearest = control;
        }
    }
    return nearest;
}

void RandomUser::walkFocus(QWidget& walked) {
    QPointer<QWidget> window = &walked;
    ++done;
    note("walk the focus of " + window->objectName());
    QList<QPointer<QCheckBox>> boxes;
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->isVisible() && box->isEnabled())
            boxes += box;
    const auto tickAll = [&] {
        for (const QPointer<QCheckBox>& box : boxes)
            if (box && stillWorking(window)) {
                mouse_.click(*box, {});
                settle();
            }
    };
    // Through every control and back, with each box as it was and then changed.
    for (int round = 0; round < (boxes.isEmpty() ? 1 : 2) && stillWorking(window); ++round) {
        if (round == 1)
            tickAll();
        const int stops = int(controlsOf(*window).size()) + 1;
        for (const QString key : {"Tab", "Shift+Tab"})
            for (int stop = 0; stop < stops && stillWorking(window); ++stop) {
                driver::pressKey(*window, key);
                settle();
            }
    }
    if (!boxes.isEmpty())
        tickAll();
}

bool RandomUser::stillWorking(const QPointer<QWidget>& window) const {
    const QWidget* modal = QApplication::activeModalWidget();
    return window && window->isVisible() && (!modal || modal == window) && faults.isEmpty() &&
           !program_->hasEnded() && done < plan_.actions;
}

void RandomUser::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    checkPlacement();
}

} // namespace nb::monkey
