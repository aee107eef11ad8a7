#pragma once

#include "platform/core/value.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace nb::language {

struct Expression;
struct Symbol;

/// Where a name lives: in a private slot while that holds a value, and else wherever its symbol leads.
struct Place {
    Symbol* symbol = nullptr;
    int slot = -1;
};

/// Plain arithmetic as a flat list of steps on an array of doubles.
///
/// It has no effects and no errors of its own. Whenever something is not an ordinary number it gives
/// up, and the evaluator goes the long way, which finds the value or the right message.
class NumberProgram {
public:
    static constexpr double givenUp = std::numeric_limits<double>::quiet_NaN();

    /// The program for an expression whose names are resolved, or null if it is not plain arithmetic.
    static std::unique_ptr<NumberProgram> compile(const Expression& expression);

    /// The result, or `givenUp`. `read` gives the number at a place, and is asked once for each name.
    template <class Read>
    double run(const Read& read) const {
        if (!callsAreArithmetic())
            return givenUp;
        for (const Input& input : inputs_) {
            const double number = read(input.place);
            if (!std::isfinite(number))
                return givenUp;
            registers_[input.target] = number;
        }
        return runSteps();
    }

    /// The number that a value holds, or `givenUp`.
    static double numberIn(const Value* value) {
        return value && value->isNumber() ? value->number() : givenUp;
    }

private:
    enum class Action { Add, Subtract, Multiply, Divide, Remainder, Power, Negate, Call };

    struct Input {
        Place place;
        int target;
    };
    struct Step {
        Action action;
        int left;
        int right = 0;
        int target = 0;
        double (*function)(double) = nullptr;
    };
    /// The register that holds a value; nothing for what cannot be compiled.
    using Register = std::optional<int>;

    Register translate(const Expression& node);
    Register translateName(const Place& place);
    Register translatePrefix(const Expression& node);
    Register translateChain(const Expression& node);
    Register translateCall(const Expression& node);
    int addRegister(double initial = 0);
    int addStep(Step step);

    /// False once a routine, a script's function or an array has taken a called built-in's name.
    bool callsAreArithmetic() const;
    double runSteps() const;

    std::vector<Input> inputs_;
    /// The names of the built-ins that the steps call.
    std::vector<const Symbol*> called_;
    std::vector<Step> steps_;
    /// Constants keep their registers from run to run. Steps run no scripts, so one set is enough.
    mutable std::vector<double> registers_;
    int result_ = 0;
};

} // namespace nb::language
