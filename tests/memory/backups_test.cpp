/*
 * Checks that the kept generations of the memory come back whole, in different orders, after a
 * restart and after failed work. The fixture makes seven committed changes and records the memory
 * before each; the tests restore generations and compare them with those records. Restoring from
 * the menu leaves the generations in place, undoLatestChange exchanges the memory with the newest
 * one, and a new change pushes them one further back. So generation n is normally states[n - 1],
 * but states[n - 2] after one more change.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/arranging.h"
#include "memory/operations/clearing.h"
#include "memory/operations/restoring.h"
#include "platform/core/error.h"

#include <memory>

namespace nb::memory {

namespace {

/// Every field of every cell, with its delete mark: what a restore must bring back.
struct State {
    std::vector<RecordValues> cells;
    std::vector<bool> marks;
    bool operator==(const State&) const = default;
};

State stateOf(Table& table) {
    State state;
    for (Record cell : table) {
        state.cells.push_back(cell.values());
        state.marks.push_back(cell.isMarked());
    }
    return state;
}

// GoogleTest finds this by argument-dependent lookup and prints a State as its cell count instead
// of its raw bytes.
void PrintTo(const State& state, std::ostream* out) {
    *out << state.cells.size() << " cells";
}

} // namespace

/// A memory that has been through changes of every kind: one cell, many cells, more and fewer
/// cells, a new order, notes and marks. `states[n]` is the memory before the change n changes back.
class BackupsTest : public MemoryTest {
protected:
    BackupsTest() {
        holdNumbers(40);
        memory.cells()[7].set(cellTable.note, "a note");
        store.commit();
        const std::vector<std::function<void()>> changes = {
            [&] { memory.add(99, QString("ninety-nine"), {.inNewCell = true}); },
            [&] { setCellCount(memory, 300); },
            [&] { sortCells(memory, SortOrder::Descending); },
            [&] { memory.change(Backup::Take, [&] { memory.cells()[3].setMarked(true); }); },
            [&] { clearCell(memory, 2); },
            [&] { setCellCount(memory, 12); },
            [&] { memory.add(5); },
        };
        for (const auto& change : changes) {
            // Inserting at the front puts the newest state first: states[0] is the memory of 12
            // cells before the last add, states[6] the first 40 cells. Backups::generations must
            // not exceed these seven states, or the loops over generations would read past the
            // end.
            states.insert(states.begin(), current());
            change();
            store.commit();
        }
    }

    State current() { return stateOf(memory.cells().table()); }

    /// Each generation, brought back from the menu, is the memory before its change.
    void expectEveryGeneration() {
        for (int generation = 1; generation <= Backups::generations; ++generation) {
            // The restores follow one another with no reset between them, so this also shows that
            // a restore from the menu adds no generation; otherwise generation 2 would no longer
            // be states[1].
            restoreBackup(memory, generation);
            EXPECT_EQ(current(), states[generation - 1]) << "generation " << generation;
        }
    }

    std::vector<State> states;
};

TEST_F(BackupsTest, EachGenerationBringsBackItsMemoryWhicheverComesFirst) {
    const State latest = current();
    restoreBackup(memory, 3);
    EXPECT_EQ(current(), states[2]);
    expectEveryGeneration();
    for (int generation = Backups::generations; generation >= 1; --generation) {
        restoreBackup(memory, generation);
        EXPECT_EQ(current(), states[generation - 1]) << "generation " << generation;
    }
    // The loop ended on generation 1, so the memory is states[0], without the final add.
    EXPECT_NE(current(), latest);
}

TEST_F(BackupsTest, TheRKeyExchangesTheMemoryWithTheNewestAndLeavesTheOthers) {
    const State latest = current();
    undoLatestChange(memory);
    EXPECT_EQ(current(), states[0]);
    undoLatestChange(memory);
    EXPECT_EQ(current(), latest);

    // After an exchange, generation 1 is the memory that it replaced.
    undoLatestChange(memory);
    restoreBackup(memory, 1);
    EXPECT_EQ(current(), latest);
    for (int generation = 2; generation <= Backups::generations; ++generation) {
        restoreBackup(memory, generation);
        EXPECT_EQ(current(), states[generation - 1]) << "generation " << generation;
    }
}

TEST_F(BackupsTest, ANewChangeAgesTheGenerationsByOne) {
    restoreBackup(memory, 4);
    memory.add(7);
    // The add saved the restored memory, states[3], as generation 1; the former generation 1,
    // states[0], is now generation 2.
    restoreBackup(memory, 1);
    EXPECT_EQ(current(), states[3]);
    for (int generation = 2; generation <= Backups::generations; ++generation) {
        restoreBackup(memory, generation);
        EXPECT_EQ(current(), states[generation - 2]) << "generation " << generation;
    }
}

TEST_F(BackupsTest, GenerationsOutlastARestart) {
    // Two exchanges cancel out, so the memory and generation 1 are again as the fixture left them.
    undoLatestChange(memory);
    undoLatestChange(memory);
    store.commit();
    auto reopened = std::make_unique<Store>(folder.path());
    calc::KeyedCalculator otherKeys;
    // The later calculator gets its own format position; the cells must still come back field for
    // field as they were stored.
    otherKeys.calculator.setFormatPosition(3);
    Memory later(*reopened, otherKeys.calculator);
    for (int generation = 1; generation <= Backups::generations; ++generation) {
        restoreBackup(later, generation);
        EXPECT_EQ(stateOf(later.cells().table()), states[generation - 1]) << "generation " << generation;
    }
}

TEST_F(BackupsTest, TheFrozenCopyComesBackAsAChangeThatCanBeUndone) {
    freeze(memory, {});
    const State frozen = current();
    memory.add(1);
    setCellCount(memory, 500);
    const State before = current();
    restoreFrozen(memory);
    EXPECT_EQ(current(), frozen);
    // Undoing reaches the 500 cells only because restoreFrozen saved them as generation 1 before
    // replacing them.
    undoLatestChange(memory);
    EXPECT_EQ(current(), before);
}

TEST_F(BackupsTest, AChangeTakenBackLeavesTheGenerationsAsTheyWere) {
    const State latest = current();
    // The rollback has to cover the write, the shrink to three cells and what generation 1 noted
    // about cell 2. If cell 2 still counted as noted, the next write to it would go unrecorded and
    // the restore would leave 55 there.
    EXPECT_THROW(store.atomically([&] {
        memory.cells()[2].set(cellTable.value, 77.0);
        memory.cells().table().resize(3);
        throw Error("taken back");
    }),
                 Error);
    EXPECT_EQ(current(), latest);
    // Generation 1 still notes a cell the first time it changes after the failed work.
    memory.cells()[2].set(cellTable.value, 55.0);
    store.commit();
    restoreBackup(memory, 1);
    EXPECT_EQ(current(), states[0]);
}

TEST_F(MemoryTest, AWholeCopyFromEarlierVersionsRestoresAsAGeneration) {
    holdNumbers(20);
    const State before = stateOf(memory.cells().table());
    store.copy(memory.cells().table(), "calcbackup");
    store.commit();
    Store reopened(folder.path());
    calc::KeyedCalculator otherKeys;
    Memory later(reopened, otherKeys.calculator);
    later.add(1, {}, {.inNewCell = true});
    // The add made generation 1, which puts the whole copy, the only backup before it, at
    // generation 2.
    restoreBackup(later, 2);
    EXPECT_EQ(stateOf(later.cells().table()), before);
    EXPECT_EQ(later.count(), 20);
}

} // namespace nb::memory
