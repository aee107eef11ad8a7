/*
 * Compares, for a table of calculator and memory states, the quick test that enables each memory
 * key with the tooltip text of that key. Each state is built from scratch on the same fixture,
 * always around cell 3, which is also selected.
 */
#include "memory/panel/tips.h"
#include "memory_fixture.h"

namespace nb::memory {
namespace {

struct TipState {
    // The digits typed into the calculator, one key at a time.
    const char* level;
    double cellValue;
    // "3" is the cell's own number, while "3a", "x" and the empty text differ from it.
    const char* label;
    // Whether the cells other than 3 hold 1 or are empty.
    bool cellsFilled;
};

} // namespace

// A key is enabled from the quick test, and its tooltip is written when shown: the two must agree.
TEST_F(MemoryTest, AKeyIsOfferedExactlyWhileItsTipHasAnAction) {
    const TipState states[] = {
        {"0", 0, "3", false}, {"0", 5, "3", true}, {"5", 5, "3", true},  {"5", 0, "3", false},
        {"0", 0, "x", false}, {"5", 5, "", true},  {"0", 7, "3a", true}, {"7", 5, "3", true},
    };
    for (const TipState& state : states) {
        // Digits left from the previous state would otherwise run together with the new ones.
        calculator.clearAll();
        for (const QChar digit : QString(state.level))
            calculator.type(digit);
        memory.cells().growTo(8);
        for (int cell = 1; cell <= memory.count(); ++cell)
            memory.write(cell, state.cellsFilled && cell != 3 ? 1 : 0);
        memory.write(3, state.cellValue);
        memory.cells()[3].set(cellTable.label, QString(state.label));
        memory.select(3);

        const QString where =
            QString("level %1, cell %2, label '%3'").arg(state.level).arg(state.cellValue).arg(state.label);
        EXPECT_EQ(offersToCell(memory, 3), !toCellTip(memory, 3).isEmpty()) << where.toStdString();
        EXPECT_EQ(offersFromCell(memory, 3), !fromCellTip(memory, 3).isEmpty()) << where.toStdString();
        EXPECT_EQ(offersToSelected(memory), !toSelectedTip(memory).isEmpty()) << where.toStdString();
        EXPECT_EQ(offersFromSelected(memory), !fromSelectedTip(memory).isEmpty()) << where.toStdString();
        EXPECT_EQ(offersStore(memory), !storeKeyTip(memory).isEmpty()) << where.toStdString();
    }
}

} // namespace nb::memory
