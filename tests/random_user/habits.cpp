// How the random user works inside one window: a run of actions in the order a person might take
// them, the controls and events least tried first, and a walk of the focus through every control.

#include "random_user/random_user.h"

#include "app/program.h"
#include "platform/ui/window_registry.h"
#include "random_user/rubbish.h"
#include "random_user/typing.h"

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
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <optional>

namespace nb::monkey {
namespace {

constexpr int shortestRun = 20;
constexpr int longestRun = 45;
/// The share of runs that go to a window already open rather than to the one worked in least.
constexpr double anyOpenWindow = 0.1;
/// The share of the inputs that a person leaves as they are on the way through a window.
constexpr double leftAsIs = 0.25;
/// The share of key presses that go to the keys that do the window's work.
constexpr double mainKeyShare = 0.75;
/// The share of a run's steps that go to whatever has been tried least, out of turn.
constexpr double outOfTurn = 0.2;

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

bool isOption(const QWidget& widget) {
    return qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
}

bool isKey(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) && !isOption(widget);
}

/// What a person fills in on the way through a window: boxes and lists.
bool isInput(const QWidget& widget) {
    return takesTyping(widget) || qobject_cast<const QComboBox*>(&widget);
}

/// The first control after `from` in the order of the eye that `wanted` accepts, or null.
QWidget* nextOf(const QWidget& from, const std::vector<QWidget*>& controls,
                const std::function<bool(const QWidget&)>& wanted) {
    auto next = std::ranges::find(controls, &from);
    if (next == controls.end())
        return nullptr;
    next = std::find_if(std::next(next), controls.end(),
                        [&](const QWidget* control) { return wanted(*control); });
    return next == controls.end() ? nullptr : *next;
}

/// A key whose caption says that it does the window's work, which a person presses once the boxes
/// are filled.
bool isMainKey(const QWidget& widget) {
    static const QStringList verbs{"process", "calculate", "compute", "solve", "convert", "plot",
                                   "find",    "go",        "apply",   "ok",    "add",     "run"};
    const auto* key = qobject_cast<const QAbstractButton*>(&widget);
    if (!key || isOption(widget))
        return false;
    const QString caption = key->text().remove('&');
    const QString first = caption.section(QRegularExpression("[^A-Za-z]"), 0, 0, QString::SectionSkipEmpty);
    return verbs.contains(first, Qt::CaseInsensitive);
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

std::pair<QWidget*, QString> RandomUser::windowToWorkIn() {
    // Mostly the window that has been worked in least, opened for the purpose, as a person opens a
    // window to use it. Counting actions rather than runs brings back soon a window whose run was cut
    // short.
    if (modalDepth_ > 0 || modules_.isEmpty() || chance(anyOpenWindow))
        return {someWindow(), {}};
    const auto least = std::ranges::min(modules_, {}, [this](const QString& m) { return workedIn_[m]; });
    QStringList candidates;
    for (const QString& module : std::as_const(modules_))
        if (workedIn_[module] == workedIn_[least])
            candidates += module;
    const QString module = candidates[below(int(candidates.size()))];
    note("open " + module + " to work in it");
    Context& context = program_->context();
    context.windows.guard().run([&] { context.windows.open(module); });
    if (program_->hasEnded())
        return {nullptr, module};
    const Window* opened = context.windows.find(module);
    const bool usable = opened && opened->widget()->isVisible() && !QApplication::activeModalWidget();
    return {usable ? opened->widget() : someWindow(), module};
}

void RandomUser::workInWindow() {
    const long before = done;
    const auto [chosen, module] = windowToWorkIn();
    if (QPointer<QWidget> window = chosen)
        workIn(window);
    if (!module.isEmpty())
        workedIn_[module] += std::max(1L, done - before);
}

void RandomUser::workIn(const QPointer<QWidget>& window) {
    note("work in " + window->objectName());
    if (walkedWindows_.insert(window->objectName()).second)
        walkFocus(*window);
    const int length = shortestRun + below(longestRun - shortestRun + 1);
    // A person starts at the top of a window.
    lastControl_ = nullptr;
    setInRun_.clear();
    plannedSteps_.clear();
    const bool wasWorking = std::exchange(working_, true);
    for (int step = 0; step < length && stillWorking(window); ++step) {
        const std::vector<QWidget*> controls = controlsOf(*window);
        if (controls.empty())
            break;
        ++done;
        takeStep(controls);
        settle();
    }
    working_ = wasWorking;
}

void RandomUser::takeStep(const std::vector<QWidget*>& controls) {
    Step step = nextStep();
    std::optional<std::pair<QWidget*, Event>> chosen = choose(step, controls);
    if (!chosen && step == Step::Fill) {
        // Past the last box: on to the keys, and from the top again in the next round.
        std::erase(plannedSteps_, Step::Fill);
        lastControl_ = nullptr;
        step = nextStep();
        chosen = choose(step, controls);
    }
    if (!chosen)
        chosen = leastTried(controls, {});
    const auto [control, event] = *chosen;
    if (event == Event::Click && isOption(*control))
        setInRun_.insert(control);
    actOn(*control, event, controls, step == Step::BoxToBox ? MoveOn::IntoNextBox : MoveOn::AsAPersonDoes);
}

RandomUser::Step RandomUser::nextStep() {
    // A person fills the boxes, presses the keys that do the work, ticks options, then goes from one
    // box into the next; and now and then does anything at all.
    if (plannedSteps_.empty()) {
        const auto add = [this](Step step, int fewest, int most) {
            plannedSteps_.insert(plannedSteps_.end(), fewest + below(most - fewest + 1), step);
        };
        add(Step::Fill, 2, 6);
        add(Step::PressKey, 1, 2);
        add(Step::Tick, 1, 2);
        add(Step::BoxToBox, 2, 4);
    }
    if (chance(outOfTurn))
        return Step::LeastTried;
    const Step step = plannedSteps_.front();
    plannedSteps_.pop_front();
    return step;
}

std::optional<std::pair<QWidget*, Event>> RandomUser::choose(Step step,
                                                             const std::vector<QWidget*>& controls) {
    const auto clickOnly = [](Event event) { return event == Event::Click; };
    switch (step) {
    case Step::Fill:
        if (QWidget* next = nextInput(controls))
            return std::pair{next, takesTyping(*next) ? Event::Type : Event::Click};
        return std::nullopt;
    case Step::PressKey:
        if (chance(mainKeyShare))
            if (auto key = leastTried(controls, [&](const QWidget& control, Event event) {
                    return isMainKey(control) && clickOnly(event);
                }))
                return key;
        return leastTried(controls, [&](const QWidget& control, Event event) {
            return isKey(control) && clickOnly(event);
        });
    case Step::Tick:
        return leastTried(controls, [&](const QWidget& control, Event event) {
            return isOption(control) && clickOnly(event) && !setInRun_.contains(&control);
        });
    case Step::BoxToBox:
        return leastTried(controls, [](const QWidget&, Event event) { return event == Event::Type; });
    case Step::LeastTried: break;
    }
    return std::nullopt;
}

QWidget* RandomUser::nextInput(const std::vector<QWidget*>& controls) {
    // The next box or list in the order of the eye, none past the last; some are left as they are.
    const auto last = std::ranges::find(controls, lastControl_.data());
    for (auto next = last == controls.end() ? controls.begin() : std::next(last); next != controls.end();
         ++next)
        if (isInput(**next) && !chance(leftAsIs))
            return *next;
    return nullptr;
}

std::optional<std::pair<QWidget*, Event>>
RandomUser::leastTried(const std::vector<QWidget*>& controls,
                       const std::function<bool(const QWidget&, Event)>& allowed) {
    int fewest = std::numeric_limits<int>::max();
    std::vector<std::pair<QWidget*, Event>> candidates;
    for (QWidget* control : controls) {
        for (const Event event : eventsFor(*control)) {
            if (allowed && !allowed(*control, event))
                continue;
            const int tried = tally(*control, event);
            if (tried < fewest)
                candidates.clear();
            if (tried <= fewest)
                candidates.emplace_back(control, event);
            fewest = std::min(fewest, tried);
        }
    }
    if (candidates.empty())
        return std::nullopt;
    return candidates[below(int(candidates.size()))];
}

void RandomUser::actOn(QWidget& target, Event event, const std::vector<QWidget*>& controls, MoveOn moveOn) {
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
    const QString text = plausibleText(kindOf(*control), random_);
    note(QString("type \"%1\"").arg(text.left(40)));
    for (const QChar character : text) {
        if (!focused)
            return;
        const auto key =
            character == '\t' ? Qt::Key_Tab : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, focused, key, QString(character), Qt::NoModifier);
    }
    if (focused && focused->window()->isVisible())
        leaveBox(*control, controls, moveOn);
}

void RandomUser::leaveBox(QWidget& box, const std::vector<QWidget*>& controls, MoveOn moveOn) {
    // A person moves on by a click into the next box, by Tab, by the key that follows the box, or
    // by a key of the keyboard.
    const int how = moveOn == MoveOn::IntoNextBox ? below(2) : below(10);
    if (how == 1 || how == 2)
        return driver::pressKey(*box.window(), "Tab");
    if (how == 9)
        return driver::pressKey(*box.window(), keyNames()[below(int(keyNames().size()))]);
    QPointer<QWidget> aimed = how < 6 ? nextOf(box, controls, takesTyping) : nextOf(box, controls, isKey);
    if (!aimed)
        return driver::pressKey(*box.window(), "Tab");
    note("click into " + describedIn(*aimed));
    // The box clicked into is the next to fill; a key pressed is where the way goes on from.
    if (isKey(*aimed))
        lastControl_ = aimed;
    mouse_.click(*aimed, {});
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
