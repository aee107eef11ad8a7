/*
 * Lists the memory scripts and runs the highlighted one on the target cell, on all cells or on the
 * memory's current domain. The work itself is done by the main window's "DoCustomMemFn"; this
 * window picks the script and sets the domain around the call. The highlighted script decides
 * which run keys are enabled, and the target cell names the single-cell key, so a change of target
 * has to be followed by updateCell. Changes in the memory lead back through the same methods.
 */
#include "expr/scripts/memory_script_runner.h"

#include "calc/names.h"
#include "lib/text/phrases.h"
#include "memory/cells/domain.h"
#include "memory/memory.h"
#include "memory/scripts/script_table.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

constexpr auto editorName = "oMemProc";
constexpr int fixedWidth = 282;
constexpr int lowest = 296;
constexpr int displayedRows = 8;
/// What a script must hold to hand its result back for every cell.
constexpr auto resultHandedBack = "oCalc.nmemscriptresult =";

} // namespace

MemoryScriptRunner::MemoryScriptRunner(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Memory Script Select") {
    setName("MemScriptSelect");
    setFrame(Frame::CloseOnly);
    const Value& cell = conversion::valueAt(arguments, 0);
    // A missing or non-numeric argument means cell 1, and numbers below 1 are raised to 1. The
    // upper limit is left to keepTargetInMemory.
    target_ = cell.isNumber() ? std::max(1, static_cast<int>(cell.number())) : 1;
    layOut();
    connectKeys();
    addMethod("UpdateCell()", [this] { updateCell(); });
    addMethod("SetCustomCalcCondition()", [this] { showDomainKey(); });
    addMethod("UpdateMemRange()", [this] { keepTargetInMemory(); });
    addVariable("ncellx", target_);
    // The memory may lose the target cell, and its domain decides what the domain key offers.
    keep(memory().changed.connect([this] {
        keepTargetInMemory();
        showDomainKey();
    }));
    // Held as a copy because the opening handler uses it after the constructor has returned.
    const Value row = conversion::valueAt(arguments, 1);
    onOpen([this, row] {
        // Only the height is restored, as the width is fixed; a stored 0 leaves the height as laid
        // out.
        if (const int height = store().get(runnerHeight); height > 0)
            resize(fixedWidth, height);
        // A row must be current before the run keys are set, since they depend on the script
        // chosen in the grid.
        grid_.activateCell(1);
        enableRunKeys();
        place(row);
        // A memory that is cut or given another domain must not leave the keys naming what is gone.
        followMemory([this] {
            keepTargetInMemory();
            showDomainKey();
        });
    });
    onClose([this] {
        store().set(runnerHeight, bounds().height());
        // The editor turns its "OpenExec" key off when it opens this window, so closing gives the
        // key back if the editor is still there.
        if (Window* editor = context().windows.find(editorName))
            editor->control("OpenExec").setEnabled(true);
    });
}

void MemoryScriptRunner::layOut() {
    grid_.setColumns({
        {.header = "Script #", .field = memory::scriptTable.number.name(), .width = 60},
        {.header = "Script Name", .field = memory::scriptTable.name.name()},
    });
    grid_.setReadOnly();
    grid_.show(store()[memory::scriptTable]);
    search_.setToolTip(lib::eitherTip("Enter Search Text for script name", "Right-click to clear"));
    Column{
        heading_,  Grow{grid_}, Form{{"Search:", search_}}, Row{minus_, Grow{onCell_}, plus_}, onAll_,
        onDomain_, edit_,
    }
        .attachTo(*this);
    setFixedWidth(fixedWidth);
    setMinimumSize(fixedWidth, lowest);
}

void MemoryScriptRunner::connectKeys() {
    // The key names the memory's domain, in the words that the user gave it.
    onDomain_.setElided();
    grid_.onRowChange([this] { enableRunKeys(); });
    onCell_.onClick([this] { run(static_cast<int>(memory::Domain::Selected)); });
    onAll_.onClick([this] { run(static_cast<int>(memory::Domain::All)); });
    // No domain given means the run uses whatever domain the memory has at the time of the click.
    onDomain_.onClick([this] { run(std::nullopt); });
    edit_.onClick([this] {
        // Editing goes through the main window, which receives the script's number and the target
        // cell; without that window the key does nothing.
        if (const auto script = chosen(); script && context().windows.isOpen(calc::mainWindowName))
            context()
                .windows.find(calc::mainWindowName)
                ->callMember("ShowMemProc", std::vector<Value>{Value((*script)[memory::scriptTable.number]),
                                                               Value(target_)});
    });
    search_.onAnyChange([this] { search(); });
    search_.onRightClick([this] { search_.setText({}); });
    // Both keys wrap around: with 50 cells, minus on cell 1 goes to 50 and plus on cell 50 goes to
    // 1.
    minus_.onClick([this] { moveTarget(target_ <= 1 ? memory().count() : target_ - 1); });
    minus_.onRightClick([this] { moveTarget(1); });
    plus_.onClick([this] { moveTarget(target_ >= memory().count() ? 1 : target_ + 1); });
    plus_.onRightClick([this] { moveTarget(memory().count()); });
    minus_.setToolTip(lib::eitherTip("Click to decrease Mem Location by 1 (circular)",
                                     "Right-click to go select mem loc " + lib::quoted("1")));
    // A function, unlike the tip of the minus key, because the last location changes with the size
    // of the memory.
    plus_.setToolTip([this] {
        return lib::eitherTip(
            "Click to increase Mem Location by 1 (circular)",
            QString("Right-click to go to Last memory Location- [%1]").arg(memory().count()));
    });
}

void MemoryScriptRunner::place(const Value& row) {
    Window* main = context().windows.find(calc::mainWindowName);
    if (!main)
        return;
    int top = 0;
    // The row may come as a number or as text, so "3" and 3 mean the same. Text that is no whole
    // number gives 0.
    const int position = row.isNumber() ? static_cast<int>(row.number())
                         : row.isText() ? row.text().toInt()
                                        : 0;
    // Rows 1 to 8 take the height of the matching label, row 3 that of "memloc3". For any other
    // row, or when the label is missing, the window lines up with the top of the main window.
    if (position >= 1 && position <= displayedRows)
        if (Control* label = main->findControl(QString("memloc%1").arg(position)))
            top += label->top();
    standBeside(*main, {.side = Side::Right, .offset = {0, top}, .gap = 2, .mayTurn = false});
    bringToFront();
}

std::optional<Record> MemoryScriptRunner::chosen() const {
    return grid_.current();
}

void MemoryScriptRunner::updateCell() {
    onCell_.setCaption("Execute on Mem Loc " + lib::quoted(QString::number(target_)));
    enableRunKeys();
}

// A run on one cell needs only a script with some text. The other two also need the phrase that
// hands the result back, found in any letter case but with its space before the equals sign. With
// no script chosen the text is empty and all three keys are off.
void MemoryScriptRunner::enableRunKeys() {
    const auto script = chosen();
    const QString text = script ? QString((*script)[memory::scriptTable.text]) : QString();
    onCell_.setEnabled(!text.isEmpty());
    const bool handsBack = text.contains(resultHandedBack, Qt::CaseInsensitive);
    onAll_.setEnabled(handsBack);
    onDomain_.setEnabled(handsBack);
}

void MemoryScriptRunner::showDomainKey() {
    const auto domain = memory().domain();
    // The selected cell and the whole memory have keys of their own, so the domain key appears
    // only for other domains.
    const bool plain = domain == memory::Domain::Selected || domain == memory::Domain::All;
    onDomain_.setVisible(!plain);
    if (!plain)
        onDomain_.setCaption("Execute on " + lib::quoted(memory().domainWords().full));
}

void MemoryScriptRunner::keepTargetInMemory() {
    // With 50 cells a target of 60 becomes 8, while 50 stays. The key is refreshed in both cases,
    // so callers need no updateCell of their own.
    if (target_ < 1 || target_ > memory().count())
        target_ = displayedRows;
    updateCell();
}

void MemoryScriptRunner::moveTarget(int cell) {
    // Raises the 0 that an empty memory's count would pass in.
    target_ = std::max(1, cell);
    updateCell();
}

void MemoryScriptRunner::run(std::optional<int> domain) {
    const auto script = chosen();
    Window* main = context().windows.find(calc::mainWindowName);
    if (!script || !main)
        return;
    // Remembered before the change, because the run only borrows the domain.
    const memory::Domain before = memory().domain();
    if (domain)
        memory().setDomain(static_cast<memory::Domain>(*domain));
    // Catches everything, not just Error, so the domain is put back whatever is thrown, and then
    // passes it on. Restoring also undoes a change of domain made during the call itself.
    try {
        main->callMember("DoCustomMemFn",
                         std::vector<Value>{Value((*script)[memory::scriptTable.number]), Value(target_)});
    } catch (...) {
        memory().setDomain(before);
        throw;
    }
    memory().setDomain(before);
}

void MemoryScriptRunner::search() {
    const QString wanted = search_.text().trimmed();
    // Clearing the search box leaves the highlighted script where it is.
    if (wanted.isEmpty())
        return;
    // The text is compared as it stands, never as a pattern.
    Table& scripts = store()[memory::scriptTable];
    // The first match in number order wins: for "tax", script 4 "Sales Tax" comes before script 9
    // "Tax". Without a match the highlight goes to row 1. The script's number serves as the grid
    // row, which relies on the grid listing the scripts in table order.
    int row = 1;
    for (int number = 1; number <= scripts.count(); ++number)
        if (scripts[number][memory::scriptTable.name].trimmed().contains(wanted, Qt::CaseInsensitive)) {
            row = number;
            break;
        }
    grid_.activateCell(row);
}

} // namespace nb::expr
