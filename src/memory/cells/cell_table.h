#pragma once

#include "platform/tables/field.h"

namespace nb::memory {

/// The fields of a memory cell. They also serve its copies: backups, subsets and stored sets.
struct CellSchema : Schema {
    using Schema::Schema;

    NumberField value{*this, "memoryn"}; ///< 0 means that the cell is empty.
    TextField text{*this, "memoryc"};    ///< The value in the format in force when it was written.
    TextField label{*this, "label"};
    IntField number{*this, "clabelnum"};
    TextField numberText{*this, "cmemloc"};
    IntField set{*this, "memset"}; ///< The group of eight, as of the latest sort or rotation.
    FlagField checked{*this, "checked"};
    IntField labelColour{*this, "labelcolor"};
    IntField labelBackground{*this, "labelbc"};
    MemoField note{*this, "cnotes"};
    MemoField script{*this, "cprocedure"};
    NumberField chartedValue{*this, "nfmem"};
};

/// The memory: one record for each cell, whose number is its record number.
inline const CellSchema cellTable{"Calc", ":/memory/cells.csv"};

/// Copies of the cells that a curve fit works on.
inline const CellSchema subsetTable{"CalcSubset"};

/// The cells that are shown together, which is also the fewest that the memory holds.
inline constexpr int setSize = 8;

/// The most cells that one step may bring about; more would exhaust the machine before they were of use.
inline constexpr int mostCellsAtOnce = 1'000'000;

/// Label colours as the table keeps them: red + 256 x green + 65536 x blue.
inline constexpr int plainLabelColour = 0x000000;
inline constexpr int newLabelBackground = 0xD8D8D8;
inline constexpr int resetLabelBackground = 0xDFDFDF;

/// The first cell of a group of eight; both count from 1.
constexpr int firstCellOfSet(int set) {
    return (set - 1) * setSize + 1;
}

/// The group of eight that a cell belongs to.
constexpr int setOfCell(int cell) {
    return (cell - 1) / setSize + 1;
}

} // namespace nb::memory
