/*
 * Evaluates compiled script expressions by the cheapest route that works. The compiled arithmetic,
 * where a unit has one, goes first and answers NaN when it gives up; the evaluator then produces
 * the value or the error. The column classes run the same arithmetic over many inputs in one pass,
 * and differ in the rows left over: FormulaColumn evaluates them itself when they are read, while
 * FieldColumn hands them back to its caller as NaN. Condition puts a formula to work as a
 * yes-or-no test on records.
 */
#include "platform/script/formula.h"

#include "platform/script/interpreter.h"
#include "platform/script/language/compiler.h"
#include "platform/script/language/evaluator.h"
#include "platform/script/language/parser.h"
#include "platform/tables/table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace nb {

using namespace language;

namespace {

// Gives two results from one parse: the compiled test is returned, and the name after TO is
// written through `target`.
std::shared_ptr<const Unit> compileCondition(Environment& environment, const QString& text, QString& target) {
    ParsedCondition condition = parseCondition(text);
    target = condition.target;
    return compileFormula(environment, std::move(condition.test), {});
}

} // namespace

Formula::Formula(Interpreter& interpreter, const QString& text, const QStringList& names)
    : Formula(interpreter, compileFormula(interpreter.environment(), parseExpression(text), names)) {}

Formula::Formula(Interpreter& interpreter, std::shared_ptr<const Unit> unit)
    : environment_(&interpreter.environment()), unit_(std::move(unit)) {}

Value Formula::value(std::initializer_list<Value> values) const {
    return evaluate(nullptr, values);
}

Value Formula::valueOn(const Record& record, std::initializer_list<Value> values) const {
    return evaluate(&record, values);
}

Value Formula::evaluate(const Record* record, std::span<const Value> values) const {
    // NaN is the sign of giving up, so an arithmetic result that is itself NaN is also worked out
    // again by the evaluator.
    if (const double number = evaluateShortcut(record, values); !std::isnan(number)) [[likely]]
        return number;
    // The formula may close the window that owns this object.
    const std::shared_ptr<const Unit> unit = unit_;
    const Environment::Run run(*environment_, record);
    return Evaluator(*environment_, *unit, values, record).evaluate(unit->expression);
}

// Looks up no names: only the given values reach the arithmetic. Whatever needs a variable or a
// field gets its chance in runShortcut, which numberOf tries next.
double Formula::runOnValues(std::span<const double> values) const {
    const NumberProgram* shortcut = unit_->expression.shortcut.get();
    return shortcut ? shortcut->runOnValues(values, environment_->meaningsChanged()) : NumberProgram::givenUp;
}

double Formula::evaluateNumber(const Record* record, std::span<const double> values) const {
    if (const double result = runShortcut(record, values); !std::isnan(result)) [[likely]]
        return result;
    return evaluateSlowly(record, values);
}

inline double Formula::runShortcut(const Record* record, std::span<const double> values) const {
    const NumberProgram* shortcut = unit_->expression.shortcut.get();
    if (!shortcut)
        return NumberProgram::givenUp;
    // Names that are not bound to a value are looked up during the run, with the record's fields
    // in reach when there is a record.
    return shortcut->run(
        values, [&](Symbol& symbol) { return NumberProgram::numberIn(environment_->find(symbol, record)); },
        environment_->meaningsChanged());
}

double Formula::evaluateShortcut(const Record* record, std::span<const Value> values) const {
    // Plain arithmetic of numbers needs neither a run nor an evaluator, whatever kind the caller takes.
    std::array<double, 4> numbers{};
    // The buffer on the stack avoids an allocation but holds four numbers; a formula given five
    // values goes to the evaluator.
    if (!unit_->expression.shortcut || values.size() > numbers.size())
        return NumberProgram::givenUp;
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (!values[index].isNumber())
            return NumberProgram::givenUp;
        numbers[index] = values[index].number();
    }
    return runShortcut(record, std::span(numbers.data(), values.size()));
}

// Turns the numbers into dynamic values and joins the general route. That route tries the
// arithmetic once more, for up to four values, before it builds an evaluator.
double Formula::evaluateSlowly(const Record* record, std::span<const double> values) const {
    return finite(evaluate(record, Evaluator::Values(values.begin(), values.end())).number());
}

// The single 0 is a placeholder that gives slot 0 an element for valuesAt to overwrite.
FormulaColumn::FormulaColumn(const Formula& formula, std::span<const double> inputs)
    : FormulaColumn(formula, inputs, 0, {0}) {}

// `slot` must be an index into `values`, because valuesAt writes there unchecked. The numbers
// start as NaN, so without compiled arithmetic every row is evaluated when it is read.
FormulaColumn::FormulaColumn(const Formula& formula, std::span<const double> inputs, std::size_t slot,
                             std::vector<double> values)
    : formula_(formula),
      inputs_(inputs),
      slot_(slot),
      values_(std::move(values)),
      numbers_(inputs.size(), NumberProgram::givenUp) {
    // Other names are found anew for each row, so they have no column here.
    const auto inputOf = [&](const Place& place) -> std::optional<NumberProgram::ColumnInput> {
        // With slot 1 and values {2, 0, 5}, slot 0 is the constant 2, slot 1 follows the inputs
        // and slot 2 is the constant 5. A negative slot marks a name that is not bound.
        if (place.slot < 0 || std::cmp_greater_equal(place.slot, values_.size()))
            return std::nullopt;
        if (std::cmp_equal(place.slot, slot_))
            return NumberProgram::ColumnInput{.rows = inputs.data()};
        return NumberProgram::ColumnInput{.value = values_[place.slot]};
    };
    if (const NumberProgram* shortcut = formula.unit_->expression.shortcut.get())
        shortcut->runColumn(inputOf, numbers_, formula.environment_->meaningsChanged());
}

// Writes into the one buffer that all rows share, although the method is const. The span therefore
// shows the row asked for last, and two threads must not read such rows of one column at the same
// time.
std::span<const double> FormulaColumn::valuesAt(std::size_t row) const {
    values_[slot_] = inputs_[row];
    return values_;
}

Value FormulaColumn::value(std::size_t row) const {
    if (!std::isnan(numbers_[row]))
        return numbers_[row];
    const std::span<const double> values = valuesAt(row);
    return formula_.evaluate(nullptr, Evaluator::Values(values.begin(), values.end()));
}

double FormulaColumn::number(std::size_t row) const {
    return std::isnan(numbers_[row]) ? formula_.numberOf(valuesAt(row)) : numbers_[row];
}

FieldColumn::FieldColumn(const Formula& formula, const Record& record, int field,
                         std::span<const double> inputs)
    : numbers_(inputs.size(), NumberProgram::givenUp), field_(field) {
    const Table& table = record.table();
    // A variable or a field of another table may change between rows, so only the record's own
    // fields are taken.
    const auto inputOf = [&](const Place& place) -> std::optional<NumberProgram::ColumnInput> {
        // A slot of 0 or more is a bound name, not a field, and is turned down like a symbol that
        // the table lacks.
        const int index = place.slot < 0 ? place.symbol->fieldIn(table) : -1;
        if (index < 0)
            return std::nullopt;
        // Tested before the table is read, so the value that the record now holds in this field is
        // neither used nor remembered in taken_.
        if (index == field)
            return NumberProgram::ColumnInput{.rows = inputs.data()};
        const Value& value = table.value(record.number(), index);
        if (!value.isNumber())
            return std::nullopt;
        // Remembered so that holdsFor can tell later whether the numbers still fit the record.
        taken_.push_back({index, value.number()});
        return NumberProgram::ColumnInput{.value = value.number()};
    };
    if (const NumberProgram* shortcut = formula.unit_->expression.shortcut.get())
        evaluated_ = shortcut->runColumn(inputOf, numbers_, formula.environment_->meaningsChanged());
    // Clears whatever an abandoned run may have left, so number() gives NaN for every row whenever
    // evaluated() is false.
    if (!evaluated_)
        std::ranges::fill(numbers_, NumberProgram::givenUp);
}

// The column's own field always counts as read, whether or not the formula mentions it.
bool FieldColumn::reads(int field) const {
    return field == field_ ||
           std::ranges::any_of(taken_, [&](const Taken& taken) { return taken.field == field; });
}

bool FieldColumn::holdsFor(const Record& record) const {
    const Table& table = record.table();
    return std::ranges::all_of(taken_, [&](const Taken& taken) {
        const Value& value = table.value(record.number(), taken.field);
        // Comparing bits is stricter than ==: 0.0 and -0.0 differ, as they may in a division,
        // while a NaN matches the same NaN.
        return value.isNumber() &&
               std::bit_cast<std::uint64_t>(value.number()) == std::bit_cast<std::uint64_t>(taken.value);
    });
}

// target_ is filled while test_ is being initialised, so it must stay declared before test_;
// otherwise its own construction would come later and lose the name.
Condition::Condition(Interpreter& interpreter, const QString& text)
    : test_(interpreter, compileCondition(interpreter.environment(), text, target_)) {}

bool Condition::operator()(const Record& record) const {
    return isTrue(test_.valueOn(record));
}

} // namespace nb
