/*
 * Turns a value into display text by choosing a formatter for its kind.
 */
#include "platform/core/value_text.h"

#include "platform/core/date_text.h"
#include "platform/core/number_text.h"

namespace nb {

QString valueText(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: return {};
    case Value::Kind::Number: return shortestText(value.number());
    case Value::Kind::Flag: return value.flag() ? "T" : "F";
    case Value::Kind::Date: return dateText(value.date());
    case Value::Kind::DateTime: return dateTimeText(value.dateTime());
    // Text is returned as it is. An array or object also comes here, and text() then throws an
    // Error, so callers must pass plain kinds only.
    default: return value.text();
    }
}

} // namespace nb
