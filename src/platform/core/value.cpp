/*
 * Holds a value of one of eight kinds in a variant and hands it out only as the kind it is. The
 * kind is the variant's index, so the order of Kind must match the order of the variant's
 * alternatives. The accessors here go through expect, which compares kinds and leaves a mismatch
 * to throwWrongKind; describe supplies the words for that message.
 */
#include "platform/core/value.h"

#include "platform/core/error.h"

namespace nb {

Value::Value(QString text) : held_(std::move(text)) {}
// A null pointer makes an empty text, not a Null value.
Value::Value(const char* text) : held_(QString(text)) {}
Value::Value(QDate date) : held_(date) {}
Value::Value(QDateTime dateTime) : held_(std::move(dateTime)) {}
Value::Value(ArrayRef array) : held_(std::move(array)) {}
Value::Value(ObjectRef object) : held_(std::move(object)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    // The variant compares the alternatives first, then the content, so the number 1 never equals
    // the text "1". Shared pointers compare by address, and a NaN is unequal even to itself.
    return held_ == other.held_;
}

template <class Held>
const Held& Value::expect(Kind wanted) const {
    if (kind() != wanted)
        throwWrongKind(wanted);
    // The check above guarantees that get_if finds the alternative. The reference points into this
    // value and ends with it, or when another kind is assigned.
    return *std::get_if<Held>(&held_);
}

const QString& Value::text() const {
    return expect<QString>(Kind::Text);
}

bool Value::flag() const {
    return expect<bool>(Kind::Flag);
}

QDate Value::date() const {
    return expect<QDate>(Kind::Date);
}

const QDateTime& Value::dateTime() const {
    return expect<QDateTime>(Kind::DateTime);
}

const ArrayRef& Value::array() const {
    return expect<ArrayRef>(Kind::Array);
}

const ObjectRef& Value::object() const {
    return expect<ObjectRef>(Kind::Object);
}

void Value::throwWrongKind(Kind wanted) const {
    // Asking a number for its text gives "Expected a text, but got a number."
    throw Error(QString("Expected %1, but got %2.").arg(describe(wanted), describe(kind())));
}

QString describe(Value::Kind kind) {
    // Without a default label, a compiler can warn when a new kind has no name here.
    switch (kind) {
    case Value::Kind::Null: break;
    case Value::Kind::Number: return "a number";
    case Value::Kind::Text: return "a text";
    case Value::Kind::Flag: return "a flag";
    case Value::Kind::Date: return "a date";
    case Value::Kind::DateTime: return "a date-time";
    case Value::Kind::Array: return "an array";
    case Value::Kind::Object: return "an object";
    }
    return "null";
}

} // namespace nb
