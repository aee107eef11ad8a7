/*
 * Runs the stored formulas for callers and tries new ones for the editor. A call finds its slot's
 * cache entry, compiles the text if needed and evaluates it with x, while a shared depth count and
 * flag stop runaway recursion.
 */
#include "expr/udf/user_functions.h"

#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "tools/udf_table.h"

#include <cmath>

namespace nb::expr {

using tools::udfSlots;
using tools::udfTable;
namespace {

constexpr int deepest = 60;
/// Whether the sign and whole digits of a number need more than the ten characters of the field
/// that the key's test keeps it in.
bool tooWide(double number) {
    const double whole = std::floor(std::abs(number));
    // Zero is handled apart because its logarithm is not finite. For example, -123456789 needs 10
    // characters and fits, while -1234567890 needs 11.
    const int digits = whole < 1 ? 1 : static_cast<int>(std::floor(std::log10(whole))) + 1;
    return (number < 0 ? 1 : 0) + digits > 10;
}

} // namespace

UserFunctions::UserFunctions(Store& store, Interpreter& interpreter)
    : table_(store[udfTable]), interpreter_(interpreter) {}

UserFunctions::Compiled& UserFunctions::current(int slot) {
    // Slots count from 1 and the array from 0; call checks the range first.
    Compiled& entry = cache_[slot - 1];
    if (entry.revision == table_.revision() && entry.structure == table_.structureId())
        return entry;
    entry.revision = table_.revision();
    entry.structure = table_.structureId();
    const QString text = table_[slot][udfTable.formula].trimmed();
    // A table change that left this text alone keeps the compiled formula.
    if (text != entry.text || !entry.formula) {
        entry.formula.reset();
        entry.text = text;
    }
    return entry;
}

Value UserFunctions::call(int slot, const Value& x) {
    if (slot < 1 || slot > udfSlots)
        return Value(0.0);
    table_.goTo(slot);
    Compiled& entry = current(slot);
    if (entry.text.isEmpty())
        return Value(0.0);

    ++depth_;
    try {
        if (depth_ > deepest) {
            // Without this flag the deepest call would return its x and the outer calls would go
            // on computing with it. Now call 61 throws, each catch above rethrows, and the
            // outermost, back at depth 0, returns its own x.
            unwinding_ = true;
            throw Error("User functions call each other too deeply.");
        }
        if (!entry.formula)
            entry.formula.emplace(interpreter_, entry.text, QStringList{"x"});
        Value result = entry.formula->value({x});
        --depth_;
        return result;
    } catch (const Error&) {
        --depth_;
        if (unwinding_ && depth_ > 0)
            throw;
        unwinding_ = false;
        return x;
    }
}

FormulaTrial tryFormula(Interpreter& interpreter, const QString& formula) {
    FormulaTrial trial;
    const auto at = [&](double x) { return interpreter.evaluate(formula, {{"x", x}}); };
    try {
        at(5);
    } catch (const Error& error) {
        // Only these two kinds of message block a formula; another failure at 5 is let through.
        // The match is on the message's wording, so rewording the interpreter's errors changes the
        // outcome.
        const QString message = error.message().toUpper();
        if (message.contains("SYNTAX") || message.contains("NOT FOUND")) {
            trial.problem = error.message();
            return trial;
        }
    }
    try {
        const Value zero = at(0);
        trial.noZero = zero.isNumber() && tooWide(zero.number());
    } catch (const Error&) {
        // No value at all at 0 is no usable value there either.
        trial.noZero = true;
    }
    try {
        // The flag starts as true and is cleared only if this evaluation succeeds.
        at(-0.05);
        trial.noNegative = false;
    } catch (const Error&) {
    }
    return trial;
}

QString centredCaption(const QString& caption) {
    const QString trimmed = caption.trimmed();
    // The minimum keeps the blank count from going negative. "abcd" gets (7 - 4) / 2 = 1 blank,
    // and longer text is not cut.
    return QString((7 - std::min<int>(7, trimmed.size())) / 2, ' ') + trimmed;
}

} // namespace nb::expr
