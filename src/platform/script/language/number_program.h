#pragma once

#include "platform/core/value.h"
#include "platform/script/language/number_steps.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace nb::language {

struct Expression;
struct Symbol;
enum class Operator;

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

    NumberProgram() = default;
    /// The steps hold the addresses of the registers.
    NumberProgram(const NumberProgram&) = delete;
    NumberProgram& operator=(const NumberProgram&) = delete;

    /// The program for an expression whose names are resolved, or null if it is not plain arithmetic.
    static std::unique_ptr<NumberProgram> compile(const Expression& expression);

    /// The result, or `givenUp`. `read` gives the number at a place, and is asked once for each name.
    /// `meanings` is the environment's count of changes to what names mean: the names that the steps
    /// call are checked again only when it has moved.
    ///
    /// An input that is not finite needs no test of its own: every step either carries it on to the
    /// result, which is tested, or tests what it is given.
    template <class Read>
    double run(const Read& read, std::uint64_t meanings) const {
        if (!takeRoutinesOf(meanings))
            return givenUp;
        double* const registers = registers_.data();
        for (const Input& input : boundInputs_)
            registers[input.target] = read(input.place);
        for (const Input& input : otherInputs_)
            registers[input.target] = read(input.place);
        return finiteOrGivenUp(runSteps());
    }

    /// The same for a formula, whose bound names take `values` by slot without a call for each.
    /// `find` gives the number of any other name.
    template <class Find>
    double run(std::span<const double> values, const Find& find, std::uint64_t meanings) const {
        if (!takeRoutinesOf(meanings))
            return givenUp;
        if (values.size() < boundSlots_)
            return givenUp;
        double* const registers = registers_.data();
        for (const Input& input : boundInputs_)
            registers[input.target] = values[input.place.slot];
        for (const Input& input : otherInputs_)
            registers[input.target] = find(*input.place.symbol);
        return finiteOrGivenUp(runSteps());
    }

    /// The same for a formula of its bound names alone, with nothing to find and the called names
    /// checked: short enough to be inlined where the formula is evaluated. A result that is not finite
    /// gives up, and `givenUp` tells that the `run` above is needed.
    double runOnValues(std::span<const double> values, std::uint64_t meanings) const {
        if (meanings != runsOnValuesAt_ || values.size() < boundSlots_)
            return givenUp;
        double* const registers = registers_.data();
        for (const Input& input : boundInputs_)
            registers[input.target] = values[input.place.slot];
        return runSteps();
    }

    /// Where a run over rows takes one input from: a column of its own, a value for each row, or else
    /// the one value of every row.
    struct ColumnInput {
        const double* rows = nullptr;
        double value = 0;
    };
    /// Where each input comes from, or nothing for one that has no column.
    using ColumnInputs = std::function<std::optional<ColumnInput>(const Place& place)>;

    /// The result for each row of `results`, a block of rows at a time, with `givenUp` for each row that
    /// needs the long way. False, and no results, once `inputOf` gives nothing for an input.
    bool runColumn(const ColumnInputs& inputOf, std::span<double> results, std::uint64_t meanings) const;

    /// The number that a value holds, or `givenUp`.
    static double numberIn(const Value* value) {
        return value && value->isNumber() ? value->number() : givenUp;
    }

private:
    using Action = NumberAction;
    using Step = NumberStep;

    struct Input {
        Place place;
        int target;
    };
    /// The register that holds a value; nothing for what cannot be compiled.
    using Register = std::optional<int>;

    Register translate(const Expression& node);
    Register translateName(const Place& place);
    Register translatePrefix(const Expression& node);
    Register translateChain(const Expression& node);
    Register translateCall(const Expression& node);
    Register combine(Operator operation, int left, int right, const Expression& rightOperand);
    int addRegister(double initial = 0);
    int addStep(Step step);
    /// A sum or difference, as one step with the product just before it where that makes one.
    int addSum(Action action, int left, int right);
    /// A product, as one step with the call just before it where that makes one of its factors.
    int addProduct(int left, int right);
    /// Lays out the chain of steps, each with the code that takes its operands from the step before
    /// where it can.
    void linkSteps() const;

    /// Has the steps call the routines that their names stand for now. False once a routine that is
    /// not plain arithmetic, a script's function or an array has taken a called built-in's name.
    bool takeCalledRoutines() const;
    bool takeRoutinesOf(std::uint64_t meanings) const {
        if (meanings == checkedMeanings_) [[likely]]
            return true;
        if (!takeCalledRoutines())
            return false;
        checkedMeanings_ = meanings;
        if (otherInputs_.empty())
            runsOnValuesAt_ = meanings;
        return true;
    }

    /// The result, which is not finite where the steps give up.
    double runSteps() const {
        // A chain of one segment is the last thing that an evaluation does, and gives its result
        // straight to the evaluation's caller.
        return segmentCount_ == 1 ? chain_.front().perform(chain_.data(), 0) : runSegments();
    }
    /// The segments one after the other, each handed what the one before made. Out of line, so that a
    /// short formula's evaluation holds no more than it needs.
    [[gnu::noinline]] double runSegments() const;
    static double finiteOrGivenUp(double result) { return std::isfinite(result) ? result : givenUp; }

    /// The names that a formula binds to the values of each run, and the others.
    std::vector<Input> boundInputs_;
    std::vector<Input> otherInputs_;
    /// How many values a run must be given: one past the greatest slot of a bound name.
    std::size_t boundSlots_ = 0;
    /// The names of the built-ins that the steps call.
    std::vector<const Symbol*> called_;
    /// A name's routine may be replaced; the calls follow it when the environment has changed.
    mutable std::vector<Step> steps_;
    /// The steps that a segment of the chain holds at most. Each goes on to the next with a jump where
    /// the compiler makes one, and else with a call: the stack that an evaluation takes is bounded
    /// either way, however long the formula.
    static constexpr std::size_t segmentLength = 32;
    /// The steps as one evaluation does them, in segments of `segmentLength`.
    mutable std::vector<ChainedStep> chain_;
    /// How many segments the chain has: one for every formula of up to `segmentLength` steps.
    mutable std::size_t segmentCount_ = 1;
    /// Constants keep their registers from run to run. Steps run no scripts, so one set is enough.
    mutable std::vector<double> registers_;
    int result_ = 0;
    /// The environment's count of changes when the called names were last found arithmetic.
    mutable std::uint64_t checkedMeanings_ = std::numeric_limits<std::uint64_t>::max();
    /// The same for `runOnValues`, which a program that finds other names never matches.
    mutable std::uint64_t runsOnValuesAt_ = std::numeric_limits<std::uint64_t>::max();
};

} // namespace nb::language
