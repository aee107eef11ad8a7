#pragma once

#include "platform/core/value.h"
#include "platform/script/formula.h"

#include <array>
#include <cstdint>
#include <optional>

namespace nb {
class Interpreter;
class Store;
class Table;
} // namespace nb

namespace nb::expr {

/// Evaluates the user's functions by slot. Each slot's formula is read and compiled once, and read
/// again only after the table of slots has changed.
class UserFunctions {
public:
    UserFunctions(Store& store, Interpreter& interpreter);

    /// The value of slot n at x, of whatever kind the formula gives. It never fails: no slot or an
    /// empty formula gives 0, and a failing formula gives x itself. A function that calls itself
    /// unwinds at the depth limit to the outermost call, which gives its x.
    Value call(int slot, const Value& x);

private:
    struct Compiled {
        /// The table's revision and structure when the text was last read; none yet at first.
        std::uint64_t revision = ~std::uint64_t{0};
        std::uint64_t structure = 0;
        QString text;
        /// Empty for an empty text, and for malformed text, which is compiled anew at each call so
        /// that the call fails as it should.
        std::optional<Formula> formula;
    };

    /// The slot's entry with the formula as the table holds it now.
    Compiled& current(int slot);

    Table& table_;
    Interpreter& interpreter_;
    std::array<Compiled, 24> cache_;
    int depth_ = 0;
    bool unwinding_ = false;
};

/// What trying a formula at 5, 0 and -0.05 tells before it is saved.
struct FormulaTrial {
    /// Set when the formula has a syntax error or names something unknown; it is then not saved.
    QString problem;
    bool noZero = false;
    bool noNegative = true;
};
FormulaTrial tryFormula(Interpreter& interpreter, const QString& formula);

/// The key caption centred in seven characters: "abc" becomes "  abc".
QString centredCaption(const QString& caption);

} // namespace nb::expr
