/*
 * Registers the script routines that inspect or choose values. Each entry joins a signature text,
 * which carries the routine's name and argument names, to a plain typed function and a help text.
 * The helpers keep no state; only the EVALUATE lambda holds on to something, the interpreter by
 * reference, so that interpreter must live as long as the routine can be called.
 */
#include "platform/core/array.h"
#include "platform/core/error.h"
#include "platform/script/builtins/builtins.h"
#include "platform/script/interpreter.h"
#include "platform/script/language/evaluator.h"

namespace nb::language {
namespace {

// Kinds without a case, null among them, fall to the default and are not empty.
bool isEmpty(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Number: return value.number() == 0;
    case Value::Kind::Text: return value.text().trimmed().isEmpty();
    case Value::Kind::Flag: return !value.flag();
    case Value::Kind::Date: return !value.date().isValid();
    case Value::Kind::DateTime: return !value.dateTime().isValid();
    default: return false;
    }
}

// An object value can outlive what it refers to; its object() is then null, and it counts as null
// here.
bool isNull(const Value& value) {
    return value.isNull() || (value.isObject() && !value.object());
}

// An absent dimension acts as 0: for 3 rows by 2 columns, none or 0 gives size(), 1 gives 3 and 2
// gives 2.
int lengthOf(const Array& array, std::optional<int> dimension) {
    switch (dimension.value_or(0)) {
    case 0: return array.size();
    case 1: return array.rows();
    case 2: return array.columns();
    default: throw Error("The dimension for ALEN() must be 0, 1 or 2.");
    }
}

Value choose(const Value& condition, const Value& whenTrue, const Value& whenFalse) {
    return isTrue(condition) ? whenTrue : whenFalse;
}

} // namespace

// The evaluator carries out IIF, VARTYPE and EVALUATE itself. These versions of them serve the
// catalogues and calls by name.
void addValueBuiltIns(Interpreter& interpreter) {
    const auto evaluate = [&interpreter](const QString& text) { return interpreter.evaluate(text); };

    const auto values = interpreter.routines().category("Values");
    values.add("IIF(condition, whenTrue, whenFalse)", choose,
               "One of two values; the other is not evaluated.");
    values.add("EMPTY(value)", isEmpty, "True for 0, a blank text, .F. and the empty date.");
    values.add("ISNULL(value)", isNull, "True for .NULL. and for a window that has closed.");
    values.add("VARTYPE(value)", kindLetter,
               "The kind as a letter: N, C, L, D, T, A, O, X (null) or U (undefined).");
    values.add("ALEN(array, dimension)", lengthOf,
               "The number of elements; with 1, of rows; with 2, of columns.");
    values.add("EVALUATE(text)", evaluate, "The value of the formula that a text holds.");
}

} // namespace nb::language
