/*
 * Carries values both ways between calculator and memory. Stores run inside memory.change, whose
 * Backup argument decides whether the earlier state is kept, and recalls hand the value to the
 * calculator and then write the tape. Larger stores wrap storeWithText in a change of their own,
 * so that a label or check mark changes together with the value.
 */
#include "memory/operations/transfers.h"

#include "calc/engine/calculator.h"
#include "calc/engine/engine.h"
#include "memory/memory.h"

namespace nb::memory {

namespace {

// The showsResult flag is read at the time of the call, so in swapWithSelected that is after
// endEntry has run. The tape line comes after place, because it prints the calculator's new text.
void placeFromSelector(Memory& memory, double value) {
    calc::Calculator& calculator = memory.calculator();
    calculator.place(value, {.keepForRecall = false, .asResult = calculator.state().showsResult});
    calculator.writeTape(QString("Mem(%1)   %2").arg(memory.selected()).arg(calculator.text()));
}

} // namespace

void endEntry(Memory& memory) {
    memory.calculator().edit([](calc::Engine& engine) { engine.showsResult = true; });
}

void storeInCell(Memory& memory, int cell, double value) {
    memory.change(Backup::Take, [&] {
        memory.write(cell, value);
        memory.highlight(cell);
    });
}

void storeWithText(Memory& memory, int cell, double value, const QString& text) {
    memory.change(Backup::Skip, [&] {
        setValue(memory.cells()[cell], value, text.trimmed());
        memory.highlight(cell);
    });
    endEntry(memory);
}

void storeDropped(Memory& memory, int cell, double value, const QString& text) {
    // The outer change takes the backup, and the inner one in storeWithText skips it, which leaves
    // one backup per drop.
    memory.change(Backup::Take, [&] { storeWithText(memory, cell, value, text); });
}

void storeInSet(Memory& memory, int set, int position, double value, const QString& label) {
    if (set < 1 || set > setOfCell(memory.count()) || position < 1 || position > setSize)
        return;
    const int cell = firstCellOfSet(set) + position - 1;
    // The last group may be incomplete. With 12 cells in groups of eight, set 2 and position 5
    // pass the first test but mean cell 13, which is refused here.
    if (!memory.cells().has(cell))
        return;

    memory.change(Backup::Take, [&] {
        memory.showFrom(firstCellOfSet(set));
        storeWithText(memory, cell, value, memory.calculator().format().decimalText(value));
        if (!label.trimmed().isEmpty())
            memory.cells()[cell].set(cellTable.label, label.trimmed());
    });
}

void storeResult(Memory& memory, int cell, double value) {
    memory.change(Backup::Skip, [&] {
        storeWithText(memory, cell, value, memory.calculator().format().text(value));
        memory.cells()[cell].set(cellTable.checked, false);
    });
}

void storeActiveValue(Memory& memory) {
    memory.add(memory.calculator().value(), {}, {.backup = Backup::Skip});
    memory.acknowledged(Feedback::Stored);
}

void storeInSelected(Memory& memory) {
    const calc::CalculatorState& state = memory.calculator().state();
    const calc::Operand& level = state.levels.active();
    // While the user types, the number is taken from the current entry and not from the active
    // level.
    const calc::Operand active = memory.calculator().isTyping() ? state.current : level;
    storeWithText(memory, memory.selected(), active.value, active.text);
}

void recallCell(Memory& memory, int cell) {
    calc::Calculator& calculator = memory.calculator();
    calc::Placement placement;
    // Only decimal mode passes on the cell's stored text, with "0" for a blank one; in other modes
    // place gets the value without it.
    if (calculator.mode() == calc::NumberMode::Decimal) {
        const QString text = memory.cells()[cell][cellTable.text].trimmed();
        placement.text = text.isEmpty() ? "0" : text;
    }
    calculator.place(memory.value(cell), placement);
    calculator.writeNewCalculationLine();
    calculator.writeTapeResult("Mem(" + memory.label(cell) + ") =");
}

void recallSelected(Memory& memory) {
    placeFromSelector(memory, memory.value(memory.selected()));
}

void swapWithSelected(Memory& memory) {
    // Read before storing, which overwrites the cell.
    const double previous = memory.value(memory.selected());
    storeInSelected(memory);
    placeFromSelector(memory, previous);
}

} // namespace nb::memory
