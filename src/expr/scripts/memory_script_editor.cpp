/*
 * Shows one memory script at a time for editing and tries it on a single memory cell. Showing a
 * script loads its record into the boxes; the Save key is enabled by comparing boxes with record,
 * and saving or stepping writes the boxes back. A test runs the text held in the store, not what
 * is typed but unsaved. The script on display and the test cell are separate numbers that merely
 * start from the same argument.
 */
#include "expr/scripts/memory_script_editor.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "calc/scripting/script_runner.h"
#include "dialogs/dialogs.h"
#include "expr/catalogues/catalogue_keys.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "memory/cells/cell_table.h"
#include "memory/memory.h"
#include "memory/scripts/script_table.h"
#include "platform/core/error.h"
#include "platform/script/conversion.h"
#include "platform/script/script.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QScopeGuard>

namespace nb::expr {
namespace {

constexpr auto runnerName = "oMemScriptSelect";
constexpr int rowHeight = 42;
constexpr int firstRowTop = 22;

// Anything but a number gives the fallback; a fraction is cut toward zero, so 2.9 gives 2.
int whole(const Value& value, int otherwise) {
    return value.isNumber() ? static_cast<int>(value.number()) : otherwise;
}

} // namespace

MemoryScriptEditor::MemoryScriptEditor(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Memory Script Enter/Edit") {
    setName("MemProc");
    setFrame(Frame::CloseOnly);
    cell_ = std::max(1, whole(conversion::valueAt(arguments, 0), 1));
    const int row = whole(conversion::valueAt(arguments, 1), 1);
    // There can be more cells than scripts: with 100 scripts, cell 150 shows script 100, while the
    // test still aims at cell 150.
    shown_ = std::min(cell_, count());
    // A name given as third argument outranks the cell number. Case counts in the comparison, and
    // a name that no script has leads to script 1.
    if (const Value& name = conversion::valueAt(arguments, 2); name.isText() && !name.text().isEmpty()) {
        const auto found = store()[memory::scriptTable].find(
            [&](Record record) { return record[memory::scriptTable.name].trimmed() == name.text(); });
        shown_ = found ? found->number() : 1;
    }
    layOut();
    connectKeys();
    show(shown_);
    // The row is captured by value, since the constructor has returned by the time the window
    // opens.
    onOpen([this, row] {
        resize(store().get(storedWidth), store().get(storedHeight));
        place(row);
        if (context().windows.isOpen(mathCatalogueName)) {
            catalogue_.setBackColor(QColor(0, 255, 0));
            closeCatalogue_.setVisible(true);
        }
    });
    // The catalogue window is closed along with the editor, and the size is kept for the next
    // opening.
    onClose([this] {
        store().set(storedHeight, bounds().height());
        store().set(storedWidth, bounds().width());
        context().windows.close(mathCatalogueName);
    });
}

void MemoryScriptEditor::layOut() {
    up_.setIcon(":/icons/previous-record.svg");
    down_.setIcon(":/icons/next-record.svg");
    wheelArea_.setToolTip("Use Mouse Wheel from this area to scroll memory scripts up and down");
    text_.setFixedFont();
    // Few enough lines that a stored height of 300 still holds the whole window.
    text_.setHeightInLines(6);
    save_.setEnabled(false);
    makeCatalogueKeys(context(), catalogue_, closeCatalogue_);
    Column{
        Row{up_, down_, wheelArea_, counter_, Stretch{}, catalogue_, closeCatalogue_},
        Form{{"Script Name:", name_}},
        "Procedure for Mem Script:",
        Grow{text_},
        Row{save_, Stretch{}, "Test Value:", testValue_, test_},
        Row{Stretch{}, runner_},
    }
        .attachTo(*this);
    setMinimumSize(371, 220);
}

void MemoryScriptEditor::connectKeys() {
    name_.onAnyChange([this] { enableSave(); });
    text_.onAnyChange([this] {
        enableSave();
        test_.setEnabled(!text_.text().isEmpty());
    });
    save_.onClick([this] { save(); });
    up_.onClick([this] { step(-1); });
    down_.onClick([this] { step(1); });
    up_.onRightClick([this] { show(1); });
    down_.onRightClick([this] { show(count()); });
    // A positive wheel direction goes to the previous script, a negative one to the next.
    wheelArea_.onWheel([this](int direction) { step(direction > 0 ? -1 : 1); });
    // The tips are functions, so they name the neighbours of the script shown at that moment.
    // Their wrap-around has to agree with the one in step().
    up_.setToolTip([this] {
        return lib::eitherTip("Click to Go to Script " + QString::number(shown_ <= 1 ? count() : shown_ - 1),
                              "Right-Click to Go to Script 1");
    });
    down_.setToolTip([this] {
        return lib::eitherTip("Click to Go to Script " + QString::number(shown_ >= count() ? 1 : shown_ + 1),
                              "Right-Click to Go to Script " + QString::number(count()));
    });
    test_.onClick([this] { test(); });
    test_.setToolTip([this] {
        return "Click to test mem script on Test Value: " + lib::quoted(formatted(testValue_.number()));
    });
    runner_.onClick([this] {
        // Off while the runner is open. The runner turns this key on again when it closes, finding
        // it by the control name "OpenExec", and activating the editor brings the key into line in
        // any case.
        runner_.setEnabled(false);
        context().windows.open("selectexecutescript", {Value(cell_)});
    });
    onActivate([this] { runner_.setEnabled(!context().windows.isOpen(runnerName)); });
}

void MemoryScriptEditor::place(int row) {
    // Lines the window up with the panel row of the cell: row 3 gives 22 + 2 * 42 = 106 below the
    // main window's top. Without a main window the position is left alone.
    if (Window* main = context().windows.find(calc::mainWindowName))
        standBeside(*main, {.side = Side::Right,
                            .offset = {0, firstRowTop + (row - 1) * rowHeight},
                            .gap = 0,
                            .mayTurn = false});
}

int MemoryScriptEditor::count() const {
    return store()[memory::scriptTable].count();
}

// Callers check that the table has shown_ before they ask for its record.
Record MemoryScriptEditor::script() const {
    return store()[memory::scriptTable][shown_];
}

void MemoryScriptEditor::show(int number) {
    shown_ = number;
    Table& scripts = store()[memory::scriptTable];
    const bool any = scripts.has(number);
    if (any)
        scripts.goTo(number);
    counter_.setCaption(QString("%1 / %2").arg(number).arg(count()));
    text_.setText(any ? script()[memory::scriptTable.text] : QString());
    name_.setText(any ? script()[memory::scriptTable.name] : QString());
    test_.setEnabled(!text_.text().isEmpty());
    // Must follow the filling of both boxes: with only one of them loaded, the comparison would
    // mix two scripts and take the record for edited.
    enableSave();
}

void MemoryScriptEditor::step(int direction) {
    // Written while shown_ still names the script being left; after show() the edits would be gone
    // from the boxes.
    writeShown();
    const int total = count();
    // Adding the total keeps the remainder from going negative. With 100 scripts, stepping back
    // from 1 gives (0 - 1 + 100) % 100 + 1 = 100, and stepping on from 100 gives 1. A number past
    // the total restarts at 1.
    show(shown_ > total ? 1 : (shown_ - 1 + direction + total) % total + 1);
}

void MemoryScriptEditor::writeShown() {
    if (store()[memory::scriptTable].has(shown_))
        script().set({{memory::scriptTable.text, text_.text()}, {memory::scriptTable.name, name_.text()}});
}

void MemoryScriptEditor::enableSave() {
    if (!store()[memory::scriptTable].has(shown_))
        return save_.setEnabled(false);
    const Record record = script();
    // Spaces around the name do not count as an edit, but any difference in the text does.
    save_.setEnabled(text_.text() != record[memory::scriptTable.text] ||
                     name_.text().trimmed() != record[memory::scriptTable.name].trimmed());
}

void MemoryScriptEditor::save() {
    writeShown();
    save_.setEnabled(false);
}

QString MemoryScriptEditor::formatted(double number) const {
    const auto format = calculator().format();
    return lib::formatNumber(number, {.commas = format.commas, .decimals = format.decimals()});
}

void MemoryScriptEditor::test() {
    Table& cells = store()[memory::cellTable];
    // A cell beyond the memory is tried in cell 1.
    const int cell = cells.has(cell_) ? cell_ : 1;
    if (!cells.has(cell) || !store()[memory::scriptTable].has(shown_))
        return;
    const QString text = script()[memory::scriptTable.text];
    const double kept = cells[cell][memory::cellTable.value];
    // The guard puts back the cell's value and the selected table on every way out, including the
    // early return after an Error and exceptions not caught here. It has to be set up before goTo
    // and the test value change anything.
    const auto restore = qScopeGuard([&, before = store().selected()] {
        cells[cell].set(memory::cellTable.value, kept);
        store().select(before);
    });
    memory().goTo(cell);
    cells[cell].set(memory::cellTable.value, testValue_.number());
    // As a real run does, so that a script that sets nothing shows nothing of an earlier run.
    memory().scriptResult = false;
    try {
        Script(context().interpreter, text).run();
    } catch (const Error& error) {
        return dialogs::warn(context(), calc::scriptErrorTitle, calc::scriptErrorText(error));
    }
    const Value& result = memory().scriptResult;
    // Text is shown as it is and numbers in the calculator's format. Anything else, including the
    // false set before the run, is shown as 0.
    const QString shown =
        result.isText() ? result.text() : formatted(result.isNumber() ? result.number() : 0);
    context().prompts.notice("Result is: " + shown, 4);
}

} // namespace nb::expr
