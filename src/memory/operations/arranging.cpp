/*
 * Changes the order and number of cells and exchanges their contents. Most operations build a list
 * of cell numbers, counted from 1, in which place n names the cell whose content comes to place n,
 * and hand it to keep, which drops the cells that the list leaves out. The edits run inside
 * memory.change, which is told whether to take a backup. The can and has functions tell a caller
 * beforehand whether there is work to do.
 */
#include "memory/operations/arranging.h"

#include "memory/settings.h"
#include "platform/desktop/random.h"
#include "platform/tables/store.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_set>
#include <utility>

namespace nb::memory {

namespace {

/// Puts the cells in a new order and notes for each the group of eight that it has come to.
void reorder(Memory& memory, const std::vector<int>& order) {
    // The group is worked out after keep, since it depends on the number that a cell has in the
    // new order.
    memory.cells().keep(order);
    for (Record cell : memory.cells())
        cell.set(cellTable.set, setOfCell(cell.number()));
}

// Values 5, 0, 5, 3, 0 in cells 1 to 5 give cells 1, 2, 4 for Domain::All and 1, 4 for
// Domain::NonZero. The predicate holds the set by reference, so copies of it share what has been
// seen.
std::vector<int> firstCellOfEachValue(const Memory& memory, Domain domain) {
    // The set takes its nodes from this arena, so the arena must be declared first and outlive it.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<double> seen(memory.count(), &arena);
    std::vector<int> firsts = memory.cells().numbers(memory.cellsOf(domain));
    std::erase_if(firsts, [&](int cell) { return !seen.insert(memory.value(cell)).second; });
    return firsts;
}

/// For each cell of the memory, the cell whose content it is to get.
std::vector<int> drawSources(const Memory& memory, Random& random, Reach reach) {
    std::vector<int> sources = memory.cells().numbers();
    // A displayed reach limits the exchanges to the cells on show; the others keep their own
    // number as source.
    const std::vector<int> range = reach == Reach::Whole ? sources : memory.displayed().cells();
    for (int cell : range) {
        const int drawn = range[random.between(0, static_cast<int>(range.size()) - 1)];
        // Swapping entries keeps each source in the list exactly once, so no content is lost or
        // doubled. With sources 1, 2, 3, a first draw of 3 gives 3, 2, 1.
        std::swap(sources[cell - 1], sources[drawn - 1]);
    }
    return sources;
}

void moveValues(Cells& cells, const std::vector<int>& sources) {
    // Both columns are copied before the first write, or a cell already overwritten would serve as
    // a source. Sources 3, 1, 2 turn values 10, 20, 30 into 30, 10, 20.
    const std::vector<double> values = cells.values();
    const std::vector<QString> texts = cells.table().column(cellTable.text);
    for (Record cell : cells) {
        const int source = sources[cell.number() - 1];
        setValue(cell, values[source - 1], texts[source - 1]);
    }
}

void swapLabels(Record one, Record other) {
    const QString label = one[cellTable.label];
    one.set(cellTable.label, other[cellTable.label]);
    other.set(cellTable.label, label);
}

std::pair<int, int> chosenCells(const Memory& memory) {
    return {memory.store().get(settings::firstSwapCell), memory.store().get(settings::secondSwapCell)};
}

} // namespace

void setCellCount(Memory& memory, int count) {
    memory.change(Backup::Take, [&] {
        memory.cells().resize(std::min(count, largestRequestedCount));
        memory.showFrom(1);
    });
}

void sortCells(Memory& memory, SortOrder order) {
    const std::vector<double> values = memory.cells().values();
    const auto rank = [&](int cell) {
        const double value = values[cell - 1];
        // False sorts before true, so zeros come last in both orders. Negating the value, instead
        // of reversing the list, keeps equal values in their old order. Values 3, 0, -2, 7 give
        // cells 3, 1, 4, 2 ascending and 4, 1, 3, 2 descending.
        return std::pair(value == 0, order == SortOrder::Ascending ? value : -value);
    };
    std::vector<int> sorted = memory.cells().numbers();
    std::ranges::stable_sort(sorted, {}, rank);

    memory.change(Backup::Take, [&] {
        reorder(memory, sorted);
        memory.showFrom(1);
    });
}

bool canCompress(const Memory& memory) {
    // With eight cells and values in 1 to 3, the gap is 4 and the three values already stand
    // before it. With values in 1, 2 and 4 the gap is 3, and three values reach past it, so one
    // would move up.
    const std::optional<int> gap = memory.cells().firstEmpty();
    if (!gap)
        return false;
    // Eight cells stay eight, so there it only counts when a value moves up.
    return memory.count() > setSize || std::ssize(memory.values(Domain::NonZero)) >= *gap;
}

void compress(Memory& memory, Backup backup) {
    memory.change(backup, [&] {
        memory.cells().keep(memory.cells().numbers(memory.cellsOf(Domain::NonZero)));
        memory.showFrom(1);
    });
}

bool hasDuplicates(const Memory& memory) {
    const auto filledCount = std::ssize(memory.values(Domain::NonZero));
    if (filledCount < 2)
        return false;
    // Eight cells stay eight, so there repeated zeros are not worth removing.
    if (memory.count() == setSize)
        return std::ssize(firstCellOfEachValue(memory, Domain::NonZero)) < filledCount;
    // Zeros count as repeats here: nine cells holding 5, 6 and seven zeros have three first cells,
    // and 3 is less than 9.
    return std::ssize(firstCellOfEachValue(memory, Domain::All)) < memory.count();
}

void removeDuplicates(Memory& memory) {
    memory.change(Backup::Take, [&] {
        memory.cells().keep(firstCellOfEachValue(memory, Domain::All));
        memory.reformat();
    });
}

void rotate(Memory& memory, Rotation rotation, Backup backup) {
    memory.change(backup, [&] {
        std::vector<int> order = memory.cells().numbers();
        // For eight cells, up gives 2 to 8 and then 1, so cell 1 gets the content of cell 2; down
        // gives 8 and then 1 to 7.
        std::ranges::rotate(order, rotation == Rotation::Up ? order.begin() + 1 : order.end() - 1);
        reorder(memory, order);
    });
}

void shuffle(Memory& memory, Random& random, Reach reach, Shuffled what, Backup backup) {
    memory.change(backup, [&] {
        // Both kinds of shuffle use the same drawing. They differ in whether the whole cell
        // travels or just its value and text.
        const std::vector<int> sources = drawSources(memory, random, reach);
        if (what == Shuffled::WholeCells)
            memory.cells().keep(sources);
        else
            moveValues(memory.cells(), sources);
    });
}

bool canSwapChosenCells(const Memory& memory) {
    const auto [one, other] = chosenCells(memory);
    return one != other && memory.cells().has(one) && memory.cells().has(other);
}

void swapChosenCells(Memory& memory) {
    if (!canSwapChosenCells(memory))
        return;

    const auto [one, other] = chosenCells(memory);
    memory.change(Backup::Take, [&] {
        // The first value is held here because the next line overwrites it.
        const double value = memory.value(one);
        memory.write(one, memory.value(other));
        memory.write(other, value);
        if (memory.store().get(settings::swapsLabels))
            swapLabels(memory.cells()[one], memory.cells()[other]);

        if (!memory.displayed().contains(one) && !memory.displayed().contains(other))
            memory.select(one);
        memory.highlight(one);
        memory.highlight(other);
    });
    memory.acknowledged(Feedback::Swapped);
}

} // namespace nb::memory
