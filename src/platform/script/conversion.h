#pragma once

#include "platform/core/value.h"

#include <QColor>

#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace nb {

/// The values that a routine or method is called with.
using Arguments = std::span<const Value>;

/// A colour as scripts see it: red + 256 * green + 65536 * blue.
int colorNumber(const QColor& color);
QColor colorFromNumber(int number);

} // namespace nb

/// How typed parameters and results meet dynamic values.
///
/// | C++ type                        | Takes                                 | When left out |
/// |---------------------------------|---------------------------------------|---------------|
/// | double; int, enum, QColor       | a number; its whole part              | an error      |
/// | QString, QDate, QDateTime       | that kind                             | an error      |
/// | Array&, ArrayRef                | the caller's own array                | an error      |
/// | Object&, ObjectRef              | an object                             | an error      |
/// | bool, Value                     | a flag; anything                      | false         |
/// | std::optional of one of these   | the same, or .F. for "absent"         | absent        |
/// | Arguments, as the last one      | all the remaining arguments           | empty         |
///
/// Results have the same types. An absent optional is null, and no result is .T.
namespace nb::conversion {

/// What one parameter accepts.
struct Parameter {
    enum class Presence { Required, Optional, Rest };

    /// Null stands for any kind.
    Value::Kind kind = Value::Kind::Null;
    Presence presence = Presence::Required;
    bool isWhole = false;
};

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T, class... Candidates>
inline constexpr bool isOneOf = (std::is_same_v<T, Candidates> || ...);

template <class Declared>
constexpr Parameter parameterFor() {
    using T = std::remove_cvref_t<Declared>;
    using enum Value::Kind;
    using Presence = Parameter::Presence;
    if constexpr (isOptional<T>) {
        Parameter parameter = parameterFor<typename T::value_type>();
        parameter.presence = Presence::Optional;
        return parameter;
    } else if constexpr (isOneOf<T, Arguments>) {
        return {Null, Presence::Rest};
    } else if constexpr (isOneOf<T, Value>) {
        return {Null, Presence::Optional};
    } else if constexpr (isOneOf<T, bool>) {
        return {Flag, Presence::Optional};
    } else if constexpr (isOneOf<T, double>) {
        return {Number};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T> || isOneOf<T, QColor>) {
        return {Number, Presence::Required, true};
    } else if constexpr (isOneOf<T, QString, QStringView>) {
        return {Text};
    } else if constexpr (isOneOf<T, QDate>) {
        return {Date};
    } else if constexpr (isOneOf<T, QDateTime>) {
        return {DateTime};
    } else if constexpr (isOneOf<T, nb::Array, ArrayRef>) {
        return {Array};
    } else {
        static_assert(isOneOf<T, nb::Object, ObjectRef>, "Scripts cannot pass this type.");
        return {Object};
    }
}

/// The argument at a position, or .F. when it was left out.
const Value& valueAt(Arguments arguments, std::size_t position);

/// Whether an optional argument of that kind is absent.
bool isAbsent(Arguments arguments, std::size_t position, Value::Kind kind);

/// One argument as the type that its parameter has. Its kind has been checked.
template <class Declared>
decltype(auto) argument(Arguments arguments, std::size_t position) {
    using T = std::remove_cvref_t<Declared>;
    [[maybe_unused]] const Value& value = valueAt(arguments, position);
    if constexpr (isOptional<T>) {
        if (isAbsent(arguments, position, parameterFor<T>().kind))
            return T();
        return T(argument<typename T::value_type>(arguments, position));
    } else if constexpr (isOneOf<T, Arguments>) {
        return position < arguments.size() ? arguments.subspan(position) : Arguments();
    } else if constexpr (isOneOf<T, Value>) {
        return value;
    } else if constexpr (isOneOf<T, bool>) {
        return value.flag();
    } else if constexpr (isOneOf<T, double>) {
        return value.number();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(static_cast<int>(value.number()));
    } else if constexpr (isOneOf<T, QColor>) {
        return colorFromNumber(static_cast<int>(value.number()));
    } else if constexpr (isOneOf<T, QString, QStringView>) {
        return value.text();
    } else if constexpr (isOneOf<T, QDate>) {
        return value.date();
    } else if constexpr (isOneOf<T, QDateTime>) {
        return value.dateTime();
    } else if constexpr (isOneOf<T, Array>) {
        return *value.array();
    } else if constexpr (isOneOf<T, ArrayRef>) {
        return value.array();
    } else if constexpr (isOneOf<T, Object>) {
        return *value.object();
    } else {
        return value.object();
    }
}

/// A result as a dynamic value.
template <class Result>
Value toValue(Result&& result) {
    using T = std::remove_cvref_t<Result>;
    if constexpr (isOptional<T>)
        return result ? toValue(*result) : Value();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(result);
    else if constexpr (isOneOf<T, QColor>)
        return colorNumber(result);
    else if constexpr (std::is_base_of_v<Object, T>)
        return ObjectRef(result);
    else
        return Value(std::forward<Result>(result));
}

/// The result and parameter types of a function pointer or lambda.
template <class Function>
struct Traits : Traits<decltype(&Function::operator())> {};

template <class Result, class... Types, bool NoThrow>
struct Traits<Result (*)(Types...) noexcept(NoThrow)> {
    using Type = Result(Types...);
    using Positions = std::index_sequence_for<Types...>;
};

template <class Result, class Lambda, class... Types, bool NoThrow>
struct Traits<Result (Lambda::*)(Types...) noexcept(NoThrow)> : Traits<Result (*)(Types...)> {};

template <class Result, class Lambda, class... Types, bool NoThrow>
struct Traits<Result (Lambda::*)(Types...) const noexcept(NoThrow)> : Traits<Result (*)(Types...)> {};

} // namespace nb::conversion
