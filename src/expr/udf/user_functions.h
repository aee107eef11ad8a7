#pragma once

#include "platform/core/value.h"
#include "platform/script/formula.h"

#include <array>
#include <optional>

namespace nb {
class Interpreter;
class Store;
} // namespace nb

namespace nb::expr {

/// Evaluates the user's functions by slot, compiling each formula once until it changes.
class UserFunctions {
public:
    UserFunctions(Store& store, Interpreter& interpreter) : store_(store), interpreter_(interpreter) {}

    /// The value of slot n at x, of whatever kind the formula gives. It never fails: no slot or an
    /// empty formula gives 0, and a failing formula gives x itself. A function that calls itself
    /// unwinds at the depth limit to the outermost call, which gives its x.
    Value call(int slot, const Value& x);

private:
    const Formula& compiled(int slot, const QString& text);

    struct Compiled {
        QString text;
        std::optional<Formula> formula;
    };

    Store& store_;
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
