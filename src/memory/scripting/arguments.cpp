/*
 * Turns loosely typed script values into cell numbers, positions and optional numbers for the
 * members and routines that scripts call.
 */
#include "memory/scripting/arguments.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/script/interpreter.h"

namespace nb::memory {

int wholeNumberIn(const Value& value) {
    return clampedInt(value.isText() ? leadingNumber(value.text()) : value.number());
}

std::optional<double> numberIn(const Value& value) {
    return value.isNumber() ? std::optional(value.number()) : std::nullopt;
}

int cellShownAt(const Memory& memory, const Value& position) {
    return memory.displayed().cellAt(wholeNumberIn(position));
}

int currentCell(const Memory& memory, const Interpreter& interpreter) {
    const Table& table = memory.cells().table();
    const Record* tested = interpreter.boundRecord();
    // A condition may be testing a record of some other table; its number would mean nothing here,
    // so the table's own current record is used instead.
    return tested && &tested->table() == &table ? tested->number() : table.currentNumber();
}

} // namespace nb::memory
