#pragma once

#include "platform/tables/field.h"
#include "platform/tables/schema.h"

namespace nb::puzzles {

/// The stored puzzles: 81 rows a slot, row by row, written and removed together.
struct PuzzleCellSchema : Schema {
    using Schema::Schema;
    IntField row{*this, "r"};
    IntField column{*this, "c"};
    IntField slot{*this, "set"};
    /// The given digit, or blank for an open cell.
    TextField digit{*this, "number", FieldWidth{1}};
    /// An open cell's candidates when the puzzle was saved; blank for a given.
    TextField candidates{*this, "nchoices", FieldWidth{9}};
};
inline const PuzzleCellSchema puzzleTable{"Numbers"};

/// The slots that the list offers; row k reads k.
struct SlotSchema : Schema {
    using Schema::Schema;
    TextField number{*this, "n_num"};
};
inline const SlotSchema slotTable{"NumberPop", ":/puzzles/slots.csv"};

} // namespace nb::puzzles
