/*
 * Registers the script members that ask which cells are on show and that move, scroll or highlight
 * them. Throughout, a position counts places on the panel while a cell number counts from the
 * start of the memory, and 0 stands for no position. Queries translate between the two through the
 * memory's displayed set, so the same position names another cell after scrolling.
 */
#include "memory/operations/arranging.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/members.h"
#include "platform/script/script_object.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

/// A cell's position, or 0. For a cell that is being added, the position of the cell that it will follow.
int positionOrZero(const Memory& memory, int cell, bool beingAdded) {
    if (!beingAdded)
        return memory.displayed().positionOf(cell).value_or(0);
    const int before = cell > 1 ? positionOrZero(memory, cell - 1, false) : 0;
    // A new cell that follows the last position on show would itself fall outside the panel, hence
    // 0. If the cell before it is at position 3, the answer is 3; if that cell is at position
    // setSize or not on show, it is 0.
    return before < setSize ? before : 0;
}

// The first cell must be set before the highlights, because cellAt translates positions by the set
// then on show. A 0 is skipped: as first it leaves the panel where it is, and as a position it
// highlights nothing.
void showWithHighlights(Memory& memory, int first, std::initializer_list<int> positions) {
    memory.change(Backup::Skip, [&] {
        if (first != 0)
            memory.showFrom(first);
        for (int position : positions) {
            if (position != 0)
                memory.highlight(memory.displayed().cellAt(position));
        }
    });
}

void addQueries(ScriptObject& window, Context& context, Memory& memory) {
    for (const char* name : {"nFirstDispMem", "FirstDisplayedMemLoc"})
        window.addMethod(name, [&] { return memory.displayed().first; });
    window.addMethod("nGetMemCell(position)",
                     [&](const Value& position) { return cellShownAt(memory, position); });
    window.addMethod("GetMemCellMemLoc(position)",
                     [&](const Value& position) { return QString::number(cellShownAt(memory, position)); });

    // While a condition runs over the cells, this answers for the cell under test and not for the
    // table's current record.
    window.addMethod("lInThisMemSet",
                     [&] { return memory.displayed().contains(currentCell(memory, context.interpreter)); });
    window.addMethod("lInVisibleMemSet(cell)", [&](int cell) { return memory.displayed().contains(cell); });
    window.addMethod("memlocIfInVisibleMemorySet(cell)",
                     [&](int cell) { return positionOrZero(memory, cell, false); });
    window.addMethod("MemCellInActiveMemSet(cell, beingAdded)",
                     [&](int cell, bool beingAdded) { return positionOrZero(memory, cell, beingAdded); });
    window.addMethod("Combo3InVisibleMem(beingAdded)",
                     [&](bool beingAdded) { return positionOrZero(memory, memory.selected(), beingAdded); });
}

} // namespace

void addDisplayMembers(ScriptObject& window, Context& context, Memory& memory) {
    addQueries(window, context, memory);

    window.addMethod("GoTopDisplayedMem", [&] { memory.goTo(memory.displayed().first); });
    window.addMethod("FindDisplayedMemLoc(position)",
                     [&](const Value& position) { memory.goTo(cellShownAt(memory, position)); });
    // The type of the argument decides its meaning. The text "3" is the third cell on show, but
    // the number 3 is cell 3 itself. A text above setSize cannot be a position and is taken as a
    // cell number.
    window.addMethod("GoThisMemLoc(cellOrPosition)", [&](const Value& where) {
        const int number = wholeNumberIn(where);
        memory.goTo(where.isText() && number <= setSize ? memory.displayed().cellAt(number) : number);
    });

    // The positions count only if highlight is true; arguments left out become 0 and so have no
    // effect.
    window.addMethod(
        "GetMemData(first, highlight, position1, position2)",
        [&](std::optional<int> first, bool highlight, std::optional<int> one, std::optional<int> other,
            Arguments) {
            if (highlight)
                showWithHighlights(memory, first.value_or(0), {one.value_or(0), other.value_or(0)});
            else
                showWithHighlights(memory, first.value_or(0), {});
        });
    // Passing 0 as the first cell highlights the position without scrolling.
    window.addMethod("UpdateVisibleMemory(position)",
                     [&](int position) { showWithHighlights(memory, 0, {position}); });
    window.addMethod("MemScroll(direction)", [&](double direction) { memory.scroll(direction); });
}

} // namespace nb::memory
