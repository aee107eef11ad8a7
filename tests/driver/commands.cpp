/*
 * Carries out one line of input on the running program. A line that starts with "?" is evaluated
 * and printed, one that starts with "@" goes to its command, and the rest runs as script. Commands
 * that name a control find it through the interpreter, then send it input or print what it shows.
 * An error inside asOneAction is printed there; one thrown outside it ends the command and is
 * printed by carryOutNextLine.
 */
#include "driver/driver.h"

#include "driver/menu_picker.h"
#include "driver/printing.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QToolTip>

#include <ranges>

namespace nb::driver {
namespace {

/// The first word of a text, and all that follows the one blank behind it.
std::pair<QString, QString> splitFirstWord(const QString& text) {
    // Only one blank is eaten behind the word, so text to be typed keeps its own leading blanks:
    // "oName  hi" gives "oName" and " hi".
    const auto match = QRegularExpression(R"(^\s*(\S*)\s?(.*)$)").match(text);
    return {match.captured(1), match.captured(2)};
}

QStringList wordsOf(const QString& text, int fewest) {
    // Empty text gives no words at all, so it fails even where one is enough. Words beyond the
    // fewest pass unchecked.
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    if (words.size() < fewest)
        throw Error("The line lacks an argument.");
    return words;
}

QString withLineBreaks(QString text) {
    return text.replace("\\n", "\n");
}

Click clickNamed(const QStringList& options) {
    Click how;
    for (const QString& option : options) {
        if (option == "right")
            how.button = Qt::RightButton;
        else if (option == "middle")
            how.button = Qt::MiddleButton;
        else if (option == "double")
            how.isDouble = true;
        else if (option == "shift")
            how.modifiers |= Qt::ShiftModifier;
        else if (option == "ctrl")
            how.modifiers |= Qt::ControlModifier;
        else if (option == "alt")
            how.modifiers |= Qt::AltModifier;
        else
            throw Error(QString("A click cannot be \"%1\".").arg(option));
    }
    return how;
}

} // namespace

void Driver::carryOut(const QString& line) {
    // The keys are in lower case because the word is lowered before the lookup. An unlisted word
    // gives a null pointer and so ends in the error.
    static const QHash<QString, void (Driver::*)(const QString&)> commands{
        {"@script", &Driver::script},
        {"@open", &Driver::open},
        {"@type", &Driver::type},
        {"@click", &Driver::click},
        {"@wheel", &Driver::wheel},
        {"@drag", &Driver::drag},
        {"@key", &Driver::key},
        {"@tip", &Driver::tip},
        {"@cell", &Driver::cell},
        {"@menu", &Driver::menu},
        {"@choose", &Driver::choose},
        {"@answer", &Driver::answer},
        {"@messages", &Driver::messages},
        {"@dialog", &Driver::dialog},
        {"@field", &Driver::field},
        {"@count", &Driver::count},
        {"@clipboard", &Driver::clipboard},
        {"@opened", &Driver::opened},
        {"@now", &Driver::now},
        {"@wait", &Driver::wait},
        {"@restart", &Driver::restart},
        {"@modules", &Driver::modules},
        {"@shot", &Driver::shot},
    };
    const auto [word, rest] = splitFirstWord(line);
    // Both script forms run as one action. An "@" command is called bare, and decides for itself
    // which part of its work needs that.
    if (word.startsWith('?'))
        asOneAction([&] { print(printed(context().interpreter.evaluate(line.trimmed().mid(1)))); });
    else if (!word.startsWith('@'))
        asOneAction([&] { context().interpreter.run(line); });
    else if (const auto command = commands.value(word.toLower()))
        (this->*command)(rest);
    else
        throw Error(QString("The driver has no line \"%1\".").arg(word));
}

Control& Driver::control(const QString& expression) {
    // Any script expression will do, not only a name. Callers resolve it before they send input,
    // so a wrong one ends the command with nothing pressed.
    auto* found = dynamic_cast<Control*>(&*context().interpreter.evaluate(expression).object());
    if (!found)
        throw Error(QString("%1 is neither a control nor a window.").arg(expression));
    return *found;
}

void Driver::script(const QString&) {
    QStringList lines;
    // These lines come straight from the terminal, so a "?" or "@" line inside the block is script
    // text and not a command. The end of the input closes the block like "@end", and what was
    // gathered still runs.
    for (auto line = terminal_.nextLine(); line && line->trimmed() != "@end"; line = terminal_.nextLine())
        lines += *line;
    asOneAction([&] { context().interpreter.run(lines.join('\n')); });
}

void Driver::open(const QString& moduleAndArguments) {
    const auto [module, arguments] = splitFirstWord(moduleAndArguments);
    // "@open Main 1, 2" becomes DOFORM("Main", 1, 2). Without arguments the comma must go too,
    // which leaves DOFORM("Main").
    const QString separator = arguments.trimmed().isEmpty() ? "" : ", ";
    carryOut(QString("DOFORM(\"%1\"%2%3)").arg(module, separator, arguments));
}

void Driver::type(const QString& controlAndText) {
    const auto [name, text] = splitFirstWord(controlAndText);
    auto* input = dynamic_cast<Input*>(&control(name));
    if (!input)
        throw Error(QString("Nothing can be typed into %1.").arg(name));
    const QString typed = dynamic_cast<EditBox*>(input) ? withLineBreaks(text) : text;
    asOneAction([&] {
        // Behind a modal window activate gives false, and the text is dropped without a message.
        if (activate(*input->widget()))
            input->enter(typed);
    });
}

void Driver::click(const QString& controlAndOptions) {
    const QStringList words = wordsOf(controlAndOptions, 1);
    mouse_.click(*control(words[0]).widget(), clickNamed(words.mid(1)));
}

void Driver::wheel(const QString& controlAndDirection) {
    const QStringList words = wordsOf(controlAndDirection, 2);
    if (words[1] != "up" && words[1] != "down")
        throw Error("The wheel turns up or down.");
    mouse_.turnWheel(*control(words[0]).widget(), words[1] == "up" ? 1 : -1);
}

void Driver::drag(const QString& sourceAndTarget) {
    const QStringList words = wordsOf(sourceAndTarget, 2);
    mouse_.drag(*control(words[0]).widget(), *control(words[1]).widget());
}

void Driver::key(const QString& windowAndKey) {
    const QStringList words = wordsOf(windowAndKey, 2);
    // Ask this before the key is sent, since the key itself may open or close a popup. "Alt+F"
    // leaves its menu open, so that a "Down" on the next line still finds it.
    const bool worksMenus = QApplication::activePopupWidget() || words[1].contains("Alt+");
    Control& target = control(words[0]);
    // A window keeps the focus it has. Any other control must get the focus first, because
    // pressKey sends the key to the focus widget of the window.
    if (&target != &target.window())
        target.setFocus();
    pressKey(*target.window().widget(), words[1]);
    // A menu that the program drops down by itself would take the keys that follow.
    if (!worksMenus)
        closePopups();
}

void Driver::tip(const QString& controlName) {
    Control& hovered = control(controlName);
    asOneAction([&] {
        mouse_.moveTo(*hovered.widget());
        print(hovered.toolTip());
    });
}

void Driver::cell(const QString& gridRowAndColumn) {
    const QStringList words = wordsOf(gridRowAndColumn, 3);
    auto* grid = dynamic_cast<TableGrid*>(&control(words[0]));
    auto* view = grid ? grid->widget()->findChild<QTableView*>() : nullptr;
    if (!view)
        throw Error(QString("%1 is not a grid.").arg(words[0]));
    // A word that is no number becomes 0, which the range check refuses, as rows and columns count
    // from 1.
    const int row = words[1].toInt();
    const int column = words[2].toInt();
    if (row < 1 || row > grid->rowCount() || column < 1 || column > grid->columnCount())
        throw Error("The grid has no such cell.");
    asOneAction([&] {
        // Hovering asks the cell for its tooltip, as the pointer resting on it would.
        const QPoint corner = view->viewport()->mapFrom(grid->widget(), QPoint(0, grid->cellTop(row)));
        // Qt counts columns from 0. The two pixels put the point inside the cell: a column at x
        // 100 and a row at y 40 give (102, 42).
        const QPoint over(view->columnViewportPosition(column - 1) + 2, corner.y() + 2);
        QHelpEvent hover(QEvent::ToolTip, over, view->viewport()->mapToGlobal(over));
        QApplication::sendEvent(view->viewport(), &hover);
        // A cell without a tooltip leaves the event to the grid, which ignores it.
        const QString tip = hover.isAccepted() ? QToolTip::text() : QString();
        QToolTip::hideText();
        print(grid->shownText(row, column) + (tip.isEmpty() ? QString() : '|' + tip));
    });
}

void Driver::menu(const QString& path) {
    for (const Window* window : context().windows.openWindows() | std::views::reverse) {
        if (auto* menuBar = window->widget()->findChild<QMenuBar*>()) {
            if (!activate(*menuBar))
                throw Error("The menu bar is behind a modal window.");
            pickBar(*menuBar, path);
            QCoreApplication::processEvents();
            return closePopups();
        }
    }
    throw Error("No open window has a menu bar.");
}

void Driver::choose(const QString& path) {
    // Each menu given to chooseFrom takes the first choice. Unlike an answer, a choice belongs to
    // no line, so an unused one stays for a later menu.
    menuChoices_ += path;
}

void Driver::answer(const QString& text) {
    answers_.push_back({text});
}

void Driver::messages(const QString& openOrClose) {
    const QString wanted = openOrClose.trimmed();
    if (wanted != "open" && wanted != "close")
        throw Error("Messages are left open or closed.");
    leavesMessagesOpen_ = wanted == "open";
    if (leavesMessagesOpen_)
        return;
    context().prompts.clearNotice();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            box->accept();
}

void Driver::dialog(const QString&) {
    print(lastDialog_);
}

void Driver::field(const QString& tableRecordAndField) {
    const QStringList words = wordsOf(tableRecordAndField, 3);
    asOneAction(
        [&] { print(printed(context().store.table(words[0]).at(words[1].toInt()).value(words[2]))); });
}

void Driver::count(const QString& table) {
    asOneAction([&] { print(printed(context().store.table(table.trimmed()).count())); });
}

void Driver::clipboard(const QString& text) {
    // No text means a question, so this command cannot empty the clipboard.
    if (text.isEmpty())
        print(QGuiApplication::clipboard()->text());
    else
        QGuiApplication::clipboard()->setText(withLineBreaks(text));
}

void Driver::opened(const QString&) {
    print(context().desktop.opener.lastOpened());
}

void Driver::now(const QString& time) {
    const QDateTime wanted = QDateTime::fromString(time.trimmed(), Qt::ISODate);
    if (!wanted.isValid())
        throw Error("A time is written as 2024-03-01T10:00:00.");
    // The stopped time outlives "@restart": startProgram notes it and stops the new clock there.
    context().desktop.clock.stopAt(wanted);
}

void Driver::wait(const QString& milliseconds) {
    bool isNumber = false;
    const qint64 duration = milliseconds.toLongLong(&isNumber);
    if (!isNumber || duration < 0)
        throw Error("A wait is a number of milliseconds.");
    context().desktop.clock.advance(Milliseconds(duration));
}

void Driver::restart(const QString&) {
    // Nothing restarts yet. The flag makes takesLines false, which ends the line loops, also those
    // inside modal windows; run then finishes the program and starts it anew.
    restartWanted_ = true;
}

void Driver::modules(const QString&) {
    print(context().windows.modules().join(' '));
}

void Driver::shot(const QString& file) {
    const Window* top = context().windows.top();
    if (!top)
        throw Error("No window is open.");
    // Qt takes the picture format from the ending of the file name, so an unknown ending fails
    // here.
    if (!top->widget()->grab().save(file.trimmed()))
        throw Error(QString("The picture %1 cannot be written.").arg(file));
}

} // namespace nb::driver
