#pragma once

#include "platform/core/value.h"
#include "platform/script/formula.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace nb::expr {

class EquationBook;

/// A tab's equation evaluated again and again while one of its slots steps on, as an iteration does.
/// Where the equation is plain arithmetic of the tab's slots that does not read the result, it is
/// worked out for a block of the coming steps at once, and each evaluation takes its row from there
/// while the slots hold what the block foresaw; otherwise, and for a row that the arithmetic gives up
/// on, the equation is evaluated alone. Either way each evaluation gives what `EquationBook::evaluate`
/// gives, to the bit, or throws the same error.
class SteppedEquation {
public:
    SteppedEquation(EquationBook& book, int tab, int slot, double step);

    Value evaluate();

private:
    /// Works out the rows from the slot's value `from` on; false where the equation has no such rows.
    bool foresee(double from);

    EquationBook& book_;
    int tab_;
    int slot_;
    double step_;
    /// The slot's values that the block foresaw, and the equation's over them.
    std::vector<double> inputs_;
    std::optional<FieldColumn> column_;
    std::size_t next_ = 0;
    /// The rows taken since the last block that did not follow on, which sizes the next such block.
    std::size_t streak_ = 0;
    bool rowByRow_ = false;
};

} // namespace nb::expr
