#pragma once

#include "platform/core/object.h"

#include <QDateTime>
#include <QString>

#include <concepts>
#include <memory>
#include <variant>

namespace nb {

class Array;

/// Arrays are shared: a copy of the value refers to the same elements.
using ArrayRef = std::shared_ptr<Array>;

/// A value of any kind that a formula, a script or a table field can hold.
/// Nothing is coerced: asking for another kind than it holds throws an Error.
class Value {
public:
    enum class Kind { Null, Number, Text, Flag, Date, DateTime, Array, Object };

    Value() = default;
    Value(double number) : held_(number) {}
    template <std::integral Whole>
    Value(Whole number) : held_(static_cast<double>(number)) {}
    Value(bool flag) : held_(flag) {}
    Value(QString text);
    Value(const char* text);
    /// An invalid date or date-time is the empty one.
    Value(QDate date);
    Value(QDateTime dateTime);
    Value(ArrayRef array);
    Value(ObjectRef object);
    /// Any other pointer would quietly become a flag.
    Value(const void*) = delete;

    // Out of line, because the variant's versions would be compiled anew in every source.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(held_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isFlag() const { return kind() == Kind::Flag; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isDateTime() const { return kind() == Kind::DateTime; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    double number() const {
        if (!isNumber())
            throwWrongKind(Kind::Number);
        return *std::get_if<double>(&held_);
    }
    const QString& text() const;
    bool flag() const;
    QDate date() const;
    const QDateTime& dateTime() const;
    const ArrayRef& array() const;
    const ObjectRef& object() const;

    /// The same kind and exactly the same content; for arrays and objects, the very same one.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void throwWrongKind(Kind wanted) const;
    template <class Held>
    const Held& expect(Kind wanted) const;

    std::variant<std::monostate, double, QString, bool, QDate, QDateTime, ArrayRef, ObjectRef> held_;
};

/// A kind as a message names it: "a number", "a text".
QString describe(Value::Kind kind);

} // namespace nb
