#pragma once

#include "calc/keyed_calculator.h"
#include "memory/memory.h"
#include "platform/tables/store.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace nb::memory {

using Values = std::vector<double>;
using Numbers = std::vector<int>;

/// A memory on a fresh folder, beside a calculator that shows two decimals.
class MemoryTest : public testing::Test {
protected:
    MemoryTest() { calculator.setFormatPosition(3); }

    /// Puts values into cells 1, 2, 3… without a backup, adding the cells that are missing.
    void hold(const Values& values) {
        memory.cells().growTo(static_cast<int>(values.size()));
        int cell = 0;
        for (double value : values)
            memory.write(++cell, value);
    }

    /// Makes that many cells, each holding its own number.
    void holdNumbers(int count) {
        Values values;
        for (int number = 1; number <= count; ++number)
            values.push_back(number);
        hold(values);
    }

    Values values() const { return memory.cells().values(); }
    Numbers checkedCells() const { return memory.cells().numbers(memory.cellsOf(Domain::Checked)); }
    QString text(int cell) const { return memory.cells()[cell][cellTable.text]; }

    /// All labels with a blank between them.
    QString labels() const {
        QStringList all;
        for (int cell : memory.cells().numbers())
            all << memory.label(cell);
        return all.join(' ');
    }

    int backupCount() {
        int count = 0;
        while (memory.backups().has(count + 1))
            ++count;
        return count;
    }

    QTemporaryDir folder;
    Store store{folder.path()};
    calc::KeyedCalculator keys;
    calc::Calculator& calculator = keys.calculator;
    Memory memory{store, calculator};
};

} // namespace nb::memory
