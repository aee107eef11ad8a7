/*
 * Works the program as a seeded user: run starts it, fills tables if asked, and repeats actOnce
 * until enough actions are done or a fault is kept. actOnce draws one action by weight, and the
 * action reaches the program through simulated input, its menus or its window registry. start
 * hands this object to the program, and read, reply, chooseFrom and actUntil answer its messages,
 * questions, menus and modal windows, so actions can nest inside the handler of an earlier one.
 * The restart action is drawn only outside modal windows, because it destroys the program that
 * such a handler still runs in. What happened is kept by note and fault, for the report at the end
 * or after a crash.
 */
#include "random_user/random_user.h"

#include "app/program.h"
#include "app/working_folder.h"
#include "driver/menu_picker.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/folders.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "random_user/rubbish.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <tuple>

namespace nb::monkey {
namespace {

// Counts noted lines, not actions: one action may note several lines, and repeats of a line share
// one.
constexpr int actionsKept = 40;
constexpr int startPatienceMilliseconds = 10'000;
constexpr int tablesCheckedEvery = 25;
// At a depth of four or more, actUntil takes no steps and goes straight to closing the window.
constexpr int deepestModal = 3;
/// Inside a run in one window, a dialog that comes up is dealt with in a few actions, then closed.
constexpr int actionsInRunDialog = 4;
/// Reference tables are far larger than what a user fills.
constexpr int largestFilledTable = 200;

// A line edit or combo box counts only while it can be edited; the other kinds count by class
// alone. Item views are among them because a typed key can open a cell's editor or search the
// rows.
bool isTypedInto(const QWidget& widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return !line->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable();
    return qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

// Null is accepted because a QPointer may have cleared by the time its widget is described. An
// unnamed button in a window named "orders" reads "orders.QPushButton".
QString described(const QWidget* widget) {
    if (!widget)
        return "nothing";
    const QString name =
        widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    return widget->window()->objectName() + "." + name;
}

/// A random enabled bar of a menu, followed into its sub-menus; null when there is none.
QAction* someBar(QWidget& menu, std::mt19937& random) {
    // The actions are read without showing the menu, so the signal is sent by hand; a menu that
    // fills itself on aboutToShow would otherwise offer old bars or none.
    if (auto* popup = qobject_cast<QMenu*>(&menu))
        Q_EMIT popup->aboutToShow();
    QList<QAction*> bars;
    for (QAction* bar : menu.actions()) {
        if (bar->isEnabled() && bar->isVisible() && !bar->isSeparator())
            bars += bar;
    }
    if (bars.isEmpty())
        return nullptr;
    QAction* bar = bars[std::uniform_int_distribution<qsizetype>(0, bars.size() - 1)(random)];
    // A sub-menu without a usable bar gives null even when its neighbours have some, so callers
    // must be ready for null.
    return bar->menu() ? someBar(*bar->menu(), random) : bar;
}

// The amount is drawn before the switch, so every kind uses up that draw; moving it would change
// what a seed gives. With number 4, a Number is 0 and a Flag is true; with number 3, a DateTime is
// 4 January 2024 at 03:30. Dates fall within 3000 days, about eight years, either side of 1
// January 2024.
Value randomValue(FieldKind kind, int number, std::mt19937& random) {
    const double amount = std::uniform_real_distribution(-1000.0, 100000.0)(random);
    switch (kind) {
    case FieldKind::Number: return number % 4 == 0 ? 0.0 : std::round(amount * 100) / 100;
    case FieldKind::Flag: return number % 2 == 0;
    case FieldKind::Date:
        return QDate(2024, 1, 1).addDays(std::uniform_int_distribution(-3000, 3000)(random));
    case FieldKind::DateTime: return QDateTime(QDate(2024, 1, 1).addDays(number), QTime(number % 24, 30));
    case FieldKind::Text:
    case FieldKind::Memo: break;
    }
    return QString("%1 %2").arg(rubbish(random)).arg(number);
}

} // namespace

// The generator reads its seed from plan_, not from the moved parameter, so plan_ has to be
// declared before random_ in the class.
RandomUser::RandomUser(Plan plan) : plan_(std::move(plan)), random_(plan_.seed) {}

// A run that reaches its end has already finished the program and set program_ to null; this
// serves a run that was cut short.
RandomUser::~RandomUser() {
    if (program_)
        finishProgram();
}

// Nested actions count in done as well, and actUntil does not look at the plan, so a run of 1000
// actions may end a few above 1000.
bool RandomUser::run() {
    start();
    if (plan_.filled)
        fillTables();
    while (done < plan_.actions && faults.isEmpty()) {
        actOnce();
        if (program_->hasEnded()) {
            note("the program has ended: start it again");
            restart();
        }
    }
    // A misplaced window does not stop the run: it is only noted when met, and becomes a fault
    // here. The tables are checked before finishProgram, which takes the store away with the
    // program.
    if (faults.isEmpty())
        checkTables();
    for (const QString& what : std::as_const(misplaced_))
        faults += QString("seed %1: %2").arg(plan_.seed).arg(what);
    finishProgram();
    return faults.isEmpty();
}

// Gives a copy made under the lock, because the watchdog asks from its own thread while note may
// be writing.
QStringList RandomUser::recentActions() const {
    const std::lock_guard lock(recentLock_);
    return {recent_.begin(), recent_.end()};
}

void RandomUser::start() {
    const Folders folders = Folders::under(plan_.folder, plan_.product.name);
    started_ = std::make_unique<app::StartedProgram>(plan_.product,
                                                     std::make_unique<app::WorkingFolder>(folders.working),
                                                     folders, Desktop::Mode::Quiet, this);
    program_ = &started_->program();
    WindowRegistry& windows = program_->context().windows;
    // Stopped before the program starts, so that the start already sees the fixed time. Each
    // restart goes back to this moment, and passTime moves on from it.
    program_->context().desktop.clock.stopAt(QDateTime({2024, 3, 1}, {10, 0}));
    // As a person does, it waits for the main window to show, with what comes once it has been painted.
    bool shown = false;
    // Connected before start is called, since the signal may come while that call is still
    // running.
    const Connection whenShown = program_->shown.connect([&shown] { shown = true; });
    // While this is set, read treats any message as a fault; it covers the wait as well as the
    // call.
    starting_ = true;
    program_->start();
    if (!QTest::qWaitFor([&] { return shown || program_->hasEnded(); }, startPatienceMilliseconds))
        fault("the program had not finished starting after " + QString::number(startPatienceMilliseconds) +
              " ms");
    starting_ = false;
    modules_ = windows.modules();
    // The round of unopened windows goes on across a restart, less any module that the new program
    // does not have.
    unopened_.removeIf([this](const QString& module) { return !modules_.contains(module); });
    // The revisions belong to the previous program's store. Kept, they could match by chance and
    // let a changed table go unchecked.
    checkedRevisions_.clear();
}

// The order matters: popups close and pending deletions are carried out while the program still
// stands, then it finishes, and program_ is cleared before started_ lets go of what it points to.
void RandomUser::finishProgram() {
    driver::closePopups();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_->finish();
    program_ = nullptr;
    started_.reset();
}

// Serves both a program that has ended by itself, where leave returns at once, and the drawn
// action, where leave has to end it.
void RandomUser::restart() {
    leave();
    finishProgram();
    start();
}

void RandomUser::actOnce() {
    struct Kind {
        void (RandomUser::*act)();
        int weight;
        bool underModal;
    };
    // The weights are shares of the sum of the allowed kinds. Outside modal windows that is 119,
    // so a click comes about one time in three. A draw of 12 passes openWindow, which leaves 2,
    // and falls to click.
    static const std::vector<Kind> kinds{
        {&RandomUser::openWindow, 10, false},  {&RandomUser::click, 40, true},
        {&RandomUser::typeRubbish, 15, true},  {&RandomUser::pressKeys, 15, true},
        {&RandomUser::turnWheel, 3, true},     {&RandomUser::pickMenuBar, 8, true},
        {&RandomUser::closeWindow, 6, true},   {&RandomUser::passTime, 3, true},
        {&RandomUser::restart, 1, false},      {&RandomUser::drag, 3, true},
        {&RandomUser::workInWindow, 15, true},
    };
    int total = 0;
    // A dialog that comes up inside a run in one window is dealt with before the run goes on.
    const auto allowed = [this](const Kind& kind) {
        return (modalDepth_ == 0 || kind.underModal) && !(working_ && kind.act == &RandomUser::workInWindow);
    };
    // The sum and the walk below must leave out the same kinds, or a draw could run past the last
    // one.
    for (const Kind& kind : kinds)
        total += allowed(kind) ? kind.weight : 0;
    int drawn = below(total);
    for (const Kind& kind : kinds) {
        if (!allowed(kind))
            continue;
        if ((drawn -= kind.weight) < 0) {
            // Counted before the action runs, so that its notes carry its own number and the
            // watchdog sees progress as it begins.
            ++done;
            (this->*kind.act)();
            break;
        }
    }
    settle();
    if (modalDepth_ == 0) {
        // Only an event loop would do this by itself, and only here is no handler running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Nested actions can carry done past a multiple: from 24 to 27 in one outer action, and
        // the check waits for a later multiple. run checks once more at the end.
        if (done % tablesCheckedEvery == 0)
            checkTables();
    }
}

void RandomUser::note(const QString& action) {
    const std::lock_guard lock(recentLock_);
    const QString line = QString("%1: %2").arg(done.load()).arg(action);
    if (plan_.tells)
        std::cout << line.toStdString() << std::endl;
    // A message that comes back without end would push out what led to it.
    if (line == lastNoted_) {
        // The line is compared with its action number, so only repeats within one action fold
        // together. lastNoted_ keeps the line without the count, so a third repeat still matches
        // and reads "(3 times)".
        recent_.back() = QString("%1 (%2 times)").arg(line).arg(++repeats_);
        return;
    }
    lastNoted_ = line;
    repeats_ = 1;
    recent_.push_back(line);
    if (recent_.size() > actionsKept)
        recent_.pop_front();
}

// Only the first fault is kept, as later ones may merely follow from it. A kept fault also ends
// the loops in run and actUntil.
void RandomUser::fault(const QString& what) {
    if (faults.isEmpty())
        faults += QString("seed %1, action %2: %3").arg(plan_.seed).arg(done.load()).arg(what);
}

void RandomUser::openWindow() {
    if (modules_.isEmpty())
        return;
    // Every window is opened once, in a random order, before any is opened again.
    if (unopened_.isEmpty()) {
        unopened_ = modules_;
        std::shuffle(unopened_.begin(), unopened_.end(), random_);
    }
    const QString module = unopened_.takeLast();
    // Noted before the call, as in the other actions, so that a crash or hang inside it is told
    // with what led to it.
    note("open " + module);
    program_->context().windows.guard().run([&] { program_->context().windows.open(module); });
}

QWidget* RandomUser::someWindow() const {
    // Qt blocks input to the windows behind a modal one, so no other window is worth choosing.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Qt keeps its top-level widgets in a set, whose order changes from run to run: the registry's
    // windows come first, in their order of opening, then any others by name.
    QList<QWidget*> windows;
    const auto isShown = [](const QWidget* window) {
        return window->isVisible() && !window->isMinimized() && !qobject_cast<const QMenu*>(window);
    };
    for (const Window* window : program_->context().windows.openWindows()) {
        if (isShown(window->widget()))
            windows += window->widget();
    }
    QList<QWidget*> others;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isShown(window) && !windows.contains(window))
            others += window;
    }
    // Sorted by what the windows say of themselves, never by address, which differs between runs.
    std::sort(others.begin(), others.end(), [](const QWidget* a, const QWidget* b) {
        return std::tuple(QString(a->metaObject()->className()), a->objectName(), a->windowTitle()) <
               std::tuple(QString(b->metaObject()->className()), b->objectName(), b->windowTitle());
    });
    windows += others;
    if (windows.isEmpty())
        return nullptr;
    return windows[std::uniform_int_distribution<qsizetype>(0, windows.size() -
                                                                   1)(const_cast<std::mt19937&>(random_))];
}

// Passes null through, so that callers can nest it around someWindow. A window without a usable
// child stands for itself.
QWidget* RandomUser::someWidgetOf(QWidget* window) const {
    if (!window)
        return nullptr;
    QList<QWidget*> widgets;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && !widget->size().isEmpty())
            widgets += widget;
    }
    if (widgets.isEmpty())
        return window;
    return widgets[std::uniform_int_distribution<qsizetype>(0, widgets.size() -
                                                                   1)(const_cast<std::mt19937&>(random_))];
}

void RandomUser::click() {
    QPointer<QWidget> widget = someWidgetOf(someWindow());
    if (!widget)
        return;
    if (auto* list = qobject_cast<QAbstractItemView*>(widget.data()); list && list->model()) {
        const int rows = list->model()->rowCount(list->rootIndex());
        const int columns = list->model()->columnCount(list->rootIndex());
        if (rows > 0 && columns > 0)
            list->setCurrentIndex(list->model()->index(below(rows), below(columns), list->rootIndex()));
    }
    driver::Click how;
    // Of ten draws, 0 to 5 are left, 6 to 8 right and 9 middle. One left click in five is double,
    // about 12 in 100 of all clicks.
    const int kind = below(10);
    how.button = kind < 6 ? Qt::LeftButton : kind < 9 ? Qt::RightButton : Qt::MiddleButton;
    how.isDouble = how.button == Qt::LeftButton && chance(0.2);
    if (chance(0.1))
        how.modifiers = chance(0.5) ? Qt::ShiftModifier : Qt::ControlModifier;
    note(QString("click %1 button %2%3")
             .arg(described(widget))
             .arg(int(how.button))
             .arg(how.isDouble ? " double" : ""));
    mouse_.click(*widget, how);
}

void RandomUser::typeRubbish() {
    QList<QWidget*> boxes;
    if (QWidget* window = someWindow()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() && isTypedInto(*widget))
                boxes += widget;
        }
    }
    if (boxes.isEmpty())
        return pressKeys();
    QPointer<QWidget> box = boxes[below(int(boxes.size()))];
    const QString text = rubbish(random_);
    note(QString("type \"%1\" into %2").arg(text.left(40), described(box)));
    mouse_.click(*box, {});
    // The click may have run a handler that closed the box, so it is looked at again before use.
    if (!box || !driver::activate(*box))
        return;
    // The focus may be on another widget than the box, such as an editor that the click opened in
    // a view. It is checked again before each character, since a key can close its window.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && chance(0.5))
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text) {
        if (!focused)
            break;
        // Qt's codes for Latin letters are those of the capitals: "a" is sent as Key_A, with "a"
        // as its text.
        const auto key =
            character == '\t' ? Qt::Key_Tab : static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, focused, key, QString(character), Qt::NoModifier);
    }
    if (QWidget* window = QApplication::activeWindow())
        driver::pressKey(*window, chance(0.5) ? "Tab" : "Return");
}

void RandomUser::pressKeys() {
    QWidget* window = someWindow();
    if (!window)
        return;
    const QString key = keyNames()[below(int(keyNames().size()))];
    note(QString("key %1 in %2").arg(key, window->objectName()));
    driver::pressKey(*window, key);
    // Only a key with Alt may leave a menu open for the next action to meet.
    if (!key.startsWith("Alt+"))
        driver::closePopups();
}

void RandomUser::turnWheel() {
    QWidget* widget = someWidgetOf(someWindow());
    if (!widget)
        return;
    note("wheel over " + described(widget));
    mouse_.turnWheel(*widget, chance(0.5) ? 1 : -1);
}

void RandomUser::drag() {
    // Two separate draws, so the target may lie in another window or be the source itself.
    QPointer<QWidget> source = someWidgetOf(someWindow());
    QPointer<QWidget> target = someWidgetOf(someWindow());
    if (!source || !target)
        return;
    note(QString("drag %1 to %2").arg(described(source), described(target)));
    mouse_.drag(*source, *target);
}

void RandomUser::pickMenuBar() {
    QWidget* window = someWindow();
    auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar || !driver::activate(*bar))
        return;
    if (QAction* chosen = someBar(*bar, random_)) {
        note("menu " + chosen->text());
        chosen->trigger();
    }
}

void RandomUser::closeWindow() {
    Context& context = program_->context();
    const std::vector<Window*>& open = context.windows.openWindows();
    if (open.empty())
        return;
    Window* window = open[below(int(open.size()))];
    const bool isMain = window->module() == plan_.product.mainWindow;
    // The main window is let off nine times in ten. Where closing it ends the program, run starts
    // it again.
    if (isMain && !chance(0.1))
        return;
    note("close " + window->module());
    if (chance(0.5)) {
        // As a user does, by the title bar.
        QPointer<QWidget> widget = window->widget();
        widget->close();
    } else {
        // As a script or a timer does, perhaps under a modal window or inside a handler.
        context.windows.guard().run([window] { window->close(); });
    }
}

void RandomUser::passTime() {
    // Half the waits are under two seconds and half under an hour. They move the stopped clock and
    // do not sleep.
    const int milliseconds = chance(0.5) ? below(2000) : below(3'600'000);
    note(QString("wait %1 ms").arg(milliseconds));
    program_->context().desktop.clock.advance(Milliseconds(milliseconds));
}

void RandomUser::read(const QString& caption, const QString& message) {
    note(QString("read \"%1|%2\"").arg(caption, message.left(120)));
    if (starting_)
        fault("a start showed: " + caption + "|" + message);
    // Rests on the program's own wording: if that text changes, this check finds nothing.
    if (message.contains("could not be completed"))
        fault("an internal error was shown: " + caption + "|" + message);
}

std::optional<QString> RandomUser::reply() {
    std::optional<QString> answer = randomReply(random_);
    note("reply " + answer.value_or("nothing"));
    return answer;
}

void RandomUser::chooseFrom(QMenu& menu) {
    if (chance(0.15))
        return note("choose nothing");
    if (QAction* chosen = someBar(menu, random_)) {
        note("choose " + chosen->text());
        chosen->trigger();
    }
}

// Called while a handler waits on a modal window, and must not leave it waiting. It takes up to 11
// actions, or up to 3 inside a run in one window, then asks the window to close, and ends the
// program if that was not enough. An action may open a further dialog and come back here one level
// deeper.
void RandomUser::actUntil(const std::function<bool()>& isDone) {
    ++modalDepth_;
    note("inside a modal window");
    QCoreApplication::processEvents();
    const int steps = modalDepth_ > deepestModal ? 0 : below(working_ ? actionsInRunDialog : 12);
    for (int step = 0; step < steps && !isDone() && faults.isEmpty() && !program_->hasEnded(); ++step)
        actOnce();
    if (!isDone() && !program_->hasEnded()) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            note("close the modal window");
            modal->close();
            QCoreApplication::processEvents();
        }
    }
    if (!isDone()) {
        // As when the session ends under a modal window.
        note("end the program under a modal window");
        program_->close();
        program_->context().windows.closeAll();
    }
    --modalDepth_;
}

void RandomUser::checkTables() {
    Store& store = program_->context().store;
    for (const QString& name : store.tableNames()) {
        Table* table = store.find(name);
        if (!table || !table->exists() || table->revision() == 0)
            continue;
        // Stores the new revision and compares the old one in a single step, so an unchanged table
        // is not read again. The lower-case key gives one entry to names that differ only in case.
        if (std::exchange(checkedRevisions_[name.toLower()], table->revision()) == table->revision())
            continue;
        const int fields = int(table->fields().size());
        // Records count from 1, fields from 0.
        for (int number = 1; number <= table->count(); ++number) {
            for (int field = 0; field < fields; ++field) {
                const Value& value = table->value(number, field);
                if (value.isNumber() && !std::isfinite(value.number()))
                    return fault(QString("%1 of record %2 of %3 is not a number")
                                     .arg(table->fields()[field].name)
                                     .arg(number)
                                     .arg(name));
            }
        }
    }
}

void RandomUser::fillTables() {
    Store& store = program_->context().store;
    for (const QString& name : store.tableNames()) {
        // The limit looks at the records already there: a table of 200 still gets its eight more,
        // one of 201 gets none.
        Table* table = store.find(name);
        if (!table || table->isReadOnly() || table == &store.settings() ||
            table->count() > largestFilledTable)
            continue;
        for (int number = 1; number <= 8; ++number) {
            RecordValues values;
            for (const FieldInfo& field : table->fields())
                values.push_back(randomValue(field.kind, number, random_));
            table->appendValues(values);
        }
    }
    store.commit();
}

} // namespace nb::monkey
