/*
 * Keeps earlier states of the memory as chained differences in store tables. `take` starts an
 * empty generation 1, and `beforeChange` then saves a cell's old contents there just before its
 * first change. `stateOf` lays the generations over one another to tell an older state against the
 * present memory, and `put` writes such a state back. `touched_` and `countWhenTaken_` mirror
 * generation 1 and must agree with its table, or old contents would be saved twice or not at all.
 */
#include "memory/cells/backups.h"

#include "platform/tables/store.h"

#include <QScopedValueRollback>

#include <utility>

namespace nb::memory {

namespace {

constexpr const char* frozenName = "Frozenbackup";
constexpr const char* exchangeName = "CalcBackupx";
/// The two fields that a generation adds to those of a cell: the cell's number, and in the record
/// whose cell number is 0, the count of cells. A copy without them, as earlier versions kept every
/// generation, holds every cell in its place.
constexpr const char* cellField = "bucell";
constexpr const char* countField = "bucount";

// The newest generation has no number: "calcbackup", then "calcbackup2" up to "calcbackup5".
QString nameOf(int generation) {
    const QString newest = "calcbackup";
    return generation == 1 ? newest : newest + QString::number(generation);
}

/// Cells past the count are no part of a state.
template <typename Cell>
void cutAfter(std::map<int, Cell>& cells, int count) {
    // The cell numbered `count` itself stays: a count of 5 drops 6 and above.
    cells.erase(cells.upper_bound(count), cells.end());
}

} // namespace

Backups::Backups(Table& cells) : RecordWatcher(cells), cells_(cells), store_(cells.store()) {
    store_.reserve({frozenName, exchangeName});
    for (int generation = 1; generation <= generations; ++generation)
        store_.reserve({nameOf(generation)});
}

bool Backups::take() {
    // Reads and clears the flag in one step, so exactly one backup is skipped and the generations
    // do not age.
    if (std::exchange(skipsNext_, false))
        return false;

    // Generations age by renaming, so that a backup copies nothing but its first record.
    store_.drop(nameOf(generations));
    // Runs from old to new so that each target name is free: 4 becomes 5, then 3 becomes 4. The
    // other way round, a generation would meet the name of one not yet moved.
    for (int generation = generations - 1; generation >= 1; --generation) {
        if (has(generation))
            store_.rename(nameOf(generation), nameOf(generation + 1));
    }
    // Right after a backup the memory equals generation 1, so the count is all there is to note.
    write(1, {.count = cells_.count(), .cells = {}});
    return true;
}

bool Backups::has(int number) const {
    return generation(number) != nullptr;
}

void Backups::restore(int number) {
    if (!has(number))
        return;
    // Must be worked out before `apply`, because cells missing from the differences are looked up
    // in the memory as it still is.
    const Difference state = stateOf(number);
    Difference newest;
    if (number > 1) {
        // Generation 1 is now told against the restored state: where a later generation differs.
        const Difference first = stateOf(1);
        newest.count = first.count;
        // Generation 1 and the restored state can differ only in cells noted by generations 2 to
        // `number`, or in cells that just one of them has. Empty entries collect these numbers
        // first; their contents follow below.
        for (int older = 2; older <= number; ++older) {
            for (const auto& entry : read(older).cells)
                newest.cells.emplace(entry.first, Cell{});
        }
        // With 3 cells restored and 5 in generation 1, cells 4 and 5 are noted, as the memory will
        // no longer hold them.
        for (int cell = state.count + 1; cell <= first.count; ++cell)
            newest.cells.emplace(cell, Cell{});
        cutAfter(newest.cells, first.count);
        for (auto& [cell, contents] : newest.cells) {
            const auto found = first.cells.find(cell);
            // A cell that generation 1 did not note is unchanged since then, so the present memory
            // still has its contents.
            contents = found != first.cells.end() ? found->second : cellNow(cell);
        }
    } else {
        // The memory is about to equal generation 1, so no cell differs.
        newest.count = state.count;
    }
    // Generations from 2 on need no rewriting: they are told against the one before them, and the
    // contents of generation 1 stay the same.
    apply(state);
    write(1, newest);
}

void Backups::exchangeWithNewest() {
    if (!has(1))
        return;
    // All three differences are read before the memory changes, since each depends on its present
    // contents.
    const Difference first = read(1);
    const Difference now = cellsNow(first, cells_.count());
    std::optional<Difference> second;
    if (has(2))
        second = stateOf(2);
    apply(first);
    // The old memory becomes generation 1, told against the state that has just replaced it.
    write(1, now);
    // Generation 2 was told against generation 1, which is now the memory that was replaced.
    if (second)
        write(2, *second);
}

Value Backups::valueIn(int number, int cell, const FieldHandle& field) {
    const Difference state = stateOf(number);
    // The range is checked first, because the memory may have a cell by this number that the
    // generation did not.
    if (cell < 1 || cell > state.count)
        return {};
    const int index = cells_.fieldIndex(field);
    const auto found = state.cells.find(cell);
    // A cell missing from the differences was the same then as it is now.
    return found != state.cells.end() ? found->second.values[index] : cells_.value(cell, index);
}

bool Backups::hasFrozen() const {
    return store_.exists(frozenName);
}

void Backups::freeze() {
    store_.copy(cells_, frozenName);
    // The next `take` sees this flag and only clears it.
    skipsNext_ = true;
}

void Backups::restoreFrozen() {
    // Unlike a generation, the frozen copy comes back as a change like any other, which generation 1 notes.
    put(read(store_.table(frozenName)));
}

void Backups::beforeChange(int first, int last) {
    // While a state is being applied, the caller writes generation 1 itself, so noting the same
    // cells here would spoil it.
    if (isApplying_ || !has(1))
        return;
    learnTouched();
    Table& newest = *generation(1);
    // Cells added after the backup are no part of it: with 4 cells when taken, a change of 3 to 6
    // saves 3 and 4.
    for (int cell = first; cell <= std::min(last, countWhenTaken_); ++cell) {
        // A whole copy, as earlier versions made, has every cell already.
        if (!touched_.insert(cell).second)
            continue;
        RecordValues values = cells_[cell].values();
        // Makes room for the generation's own fields behind those of the cell.
        values.resize(newest.fields().size());
        values[newest.fieldIndex(cellField)] = cell;
        newest.appendValues(std::move(values));
        newest.setMarked(newest.count(), cells_.isMarked(cell));
    }
}

Table* Backups::generation(int number) const {
    // Gives null for a number out of range as well as for a generation not yet taken.
    if (number < 1 || number > generations)
        return nullptr;
    Table* found = store_.find(nameOf(number));
    return found && found->exists() ? found : nullptr;
}

Backups::Difference Backups::read(int number) {
    return read(*generation(number));
}

Backups::Difference Backups::read(Table& table) {
    // Fields are matched by name, so a table with another field order can be read, and a field it
    // lacks comes back blank.
    std::vector<int> indexes;
    for (const FieldInfo& field : cells_.fields())
        indexes.push_back(table.findField(field.name));
    const int cellIndex = table.findField(cellField);

    // Without cell numbers the table is a whole copy: record 7 is cell 7, and the number of
    // records is the count.
    Difference difference{.count = cellIndex < 0 ? table.count() : 0, .cells = {}};
    for (int record = 1; record <= table.count(); ++record) {
        const int cell = cellIndex < 0 ? record : static_cast<int>(table.value(record, cellIndex).number());
        if (cell == 0) {
            difference.count = static_cast<int>(table.value(record, table.fieldIndex(countField)).number());
            continue;
        }
        Cell& contents = difference.cells[cell];
        contents.values.clear();
        for (std::size_t index = 0; index < indexes.size(); ++index)
            contents.values.push_back(indexes[index] < 0 ? blankValue(cells_.fields()[index].kind)
                                                         : table.value(record, indexes[index]));
        contents.isMarked = table.isMarked(record);
    }
    cutAfter(difference.cells, difference.count);
    return difference;
}

Backups::Difference Backups::stateOf(int number) {
    // Starts from the memory with no differences and steps back one generation at a time, so
    // generations 1 to `number` must all exist.
    Difference state{.count = cells_.count(), .cells = {}};
    for (int newer = 1; newer <= number; ++newer) {
        Difference step = read(newer);
        state.count = step.count;
        // The older contents win: if generation 1 notes cell 2 as 8 and generation 2 notes it as
        // 5, the state of generation 2 has 5.
        for (auto& [cell, contents] : step.cells)
            state.cells.insert_or_assign(cell, std::move(contents));
        // Cut at each step, so that a cell beyond an older count does not linger in the state.
        cutAfter(state.cells, state.count);
    }
    return state;
}

Backups::Cell Backups::cellNow(int cell) {
    return {.values = cells_[cell].values(), .isMarked = cells_.isMarked(cell)};
}

Backups::Difference Backups::cellsNow(const Difference& where, int count) {
    Difference now{.count = count, .cells = {}};
    for (const auto& entry : where.cells) {
        if (entry.first <= count)
            now.cells.emplace(entry.first, cellNow(entry.first));
    }
    // Cells that `where` does not have must be noted too: if it counts 3 cells and the memory 5,
    // cells 4 and 5 are added.
    for (int cell = where.count + 1; cell <= count; ++cell)
        now.cells.emplace(cell, cellNow(cell));
    return now;
}

void Backups::write(int number, const Difference& difference) {
    std::vector<FieldInfo> fields = cells_.fields();
    fields.push_back({cellField, FieldKind::Number});
    fields.push_back({countField, FieldKind::Number});
    Table& table = store_.create(nameOf(number), std::move(fields));

    RecordValues header(table.fields().size());
    for (std::size_t index = 0; index < header.size(); ++index)
        header[index] = blankValue(table.fields()[index].kind);
    // The two extra fields were appended last, so they are found from the end; cell number 0 marks
    // this record as the one with the count.
    header[header.size() - 2] = 0;
    header[header.size() - 1] = difference.count;
    table.appendValues(header);

    for (const auto& [cell, contents] : difference.cells) {
        RecordValues values = contents.values;
        values.resize(table.fields().size());
        values[values.size() - 2] = cell;
        values[values.size() - 1] = 0;
        table.appendValues(std::move(values));
        if (contents.isMarked)
            table.setMarked(table.count(), true);
    }
    // Only generation 1 is written to by later changes, so only its count and cells are
    // remembered.
    if (number == 1) {
        countWhenTaken_ = difference.count;
        std::unordered_set<int> touched;
        for (const auto& entry : difference.cells)
            touched.insert(entry.first);
        // A fresh set: clearing would keep the buckets of the largest change so far, and every
        // later backup would go through all of them.
        touched_ = std::move(touched);
        knowsTouched_ = true;
    }
}

void Backups::apply(const Difference& state) {
    // The flag gets its former value back when the scope ends, even by an exception.
    const QScopedValueRollback quiet(isApplying_, true);
    put(state);
}

void Backups::put(const Difference& state) {
    // Resizing comes first, so that every cell named by the state exists when its values are set.
    cells_.resize(state.count);
    for (const auto& [cell, contents] : state.cells) {
        cells_[cell].setValues(contents.values);
        cells_.setMarked(cell, contents.isMarked);
    }
}

// Rebuilds the remembered count and cells from generation 1's table when they are not known, as at
// the start or after a replacement.
void Backups::learnTouched() {
    if (knowsTouched_)
        return;
    Table& newest = *generation(1);
    touched_ = std::unordered_set<int>();
    const int cellIndex = newest.findField(cellField);
    if (cellIndex < 0) {
        countWhenTaken_ = newest.count();
        // A whole copy already has every cell, so all are marked as saved and `beforeChange`
        // appends nothing to it.
        for (int cell = 1; cell <= countWhenTaken_; ++cell)
            touched_.insert(cell);
    } else {
        for (int record = 1; record <= newest.count(); ++record) {
            const int cell = static_cast<int>(newest.value(record, cellIndex).number());
            if (cell == 0)
                countWhenTaken_ =
                    static_cast<int>(newest.value(record, newest.fieldIndex(countField)).number());
            else
                touched_.insert(cell);
        }
    }
    knowsTouched_ = true;
}

} // namespace nb::memory
