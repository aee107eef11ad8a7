/*
 * Registers the script routines that read cells by number, by distance from the current cell, by
 * value, or as the sum of a run. Numbers that arrive as doubles go through clampedInt before they
 * address a cell. The current cell is asked for at call time, so a routine follows wherever the
 * script has moved. The lambda current is a local and is therefore copied into the routines, while
 * the memory and the context are held by reference and must outlive them.
 */
#include "lib/statistics.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/routines.h"
#include "platform/core/rounding.h"
#include "platform/script/interpreter.h"
#include "platform/ui/context.h"

#include <algorithm>

namespace nb::memory {

namespace {

// Reading also moves the table to the cell, but only if it exists; a missing number leaves the
// table's position alone.
double visit(Memory& memory, double number) {
    const int cell = clampedInt(number);
    if (memory.cells().has(cell))
        memory.cells().table().goTo(cell);
    return memory.value(cell);
}

// Without decimals the match is exact. With 2, a cell of 2.341 matches 2.344, as both round to
// 2.34. With -1 a cell of 3.7 matches 3; only the cell is cut to its whole part, so the wanted
// value has to be whole. No match gives 0, which is no cell's number.
int findValue(const Memory& memory, double wanted, std::optional<int> decimals) {
    const auto matches = [&](Record cell) {
        const double value = cell[cellTable.value];
        if (!decimals)
            return value == wanted;
        return *decimals < 0 ? integerPart(value) == wanted
                             : roundTo(value, *decimals) == roundTo(wanted, *decimals);
    };
    const std::optional<Record> found = memory.cells().table().find(matches);
    return found ? found->number() : 0;
}

// The run is clipped to the existing cells: with 8 cells, -2 to 20 adds cells 1 to 8. If first
// lies after last, nothing is added.
double sumOfRun(const Memory& memory, int first, int last) {
    lib::Total total;
    for (int cell = std::max(first, 1); cell <= std::min(last, memory.count()); ++cell)
        total.add(memory.value(cell));
    return total.value();
}

} // namespace

void addReadingRoutines(Context& context, Memory& memory) {
    const auto routines = context.routines.category(routineCategory);
    const auto current = [&] { return currentCell(memory, context.interpreter); };

    routines.add("nThisMemLoc()", current, "The number of the current memory cell.");
    routines.add(
        "nThisMemValue()", [&, current] { return memory.value(current()); },
        "The value of the current memory cell.");
    routines.add(
        "nMemLocVal(cell)",
        [&, current](const Value& cell) {
            return memory.value(clampedInt(numberIn(cell).value_or(current())));
        },
        "The value of a cell, or of the current one; 0 when there is no such cell.");
    routines.add(
        "nMemValThis(offset, fallback)",
        [&, current](double offset, const Value& fallback) {
            // With cell 5 current, an offset of -2 reads cell 3. Outside the memory the fallback
            // counts, or 0 if that is not a number.
            const int cell = clampedInt(current() + offset);
            return memory.cells().has(cell) ? memory.value(cell) : numberIn(fallback).value_or(0);
        },
        "The value of the cell that many cells after the current one, or else the fallback.");

    for (const char* signature : {"GetMemVal(cell)", "Memx(cell)"}) {
        routines.add(
            signature, [&](double cell) { return visit(memory, cell); },
            "The value of a cell, which becomes the current one; 0 when there is no such cell.");
    }

    routines.add(
        "Xmem(value, decimals)",
        [&](double value, std::optional<int> decimals) { return findValue(memory, value, decimals); },
        "The first cell that holds a value, to that many decimals (-1: its whole part); else 0.");
    routines.add(
        "SumPrevMem(back, start)",
        [&, current](double back, std::optional<int> start) {
            // Start 5 and back 2 add cells 3, 4 and 5; with back 10 the run would begin at -5,
            // which sumOfRun raises to 1. The clamp requires a memory of at least one cell.
            const int last = std::clamp(start.value_or(current()), 1, memory.count());
            return sumOfRun(memory, clampedInt(last - back), last);
        },
        "The sum of a cell, or the current one, and that many cells before it.");
    routines.add(
        "SumMemVals(first, last)", [&](int first, int last) { return sumOfRun(memory, first, last); },
        "The sum of the cells from one to another.");
}

} // namespace nb::memory
