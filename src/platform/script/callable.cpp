/*
 * Wraps a typed C++ function so that it can be called with dynamic values. A call first checks the
 * arguments against the parameter table in Operations, and only then runs invoke, which converts
 * them without further checks of kind or range. Error texts take the routine and argument names
 * from the signature text.
 */
#include "platform/script/callable.h"

#include "platform/core/error.h"

#include <cmath>
#include <limits>

namespace nb {

using conversion::Parameter;

// Owns the function object, which is type-erased here, so only the matching destroy can delete it.
// Copies of a Callable share one Body, and with it any state the function holds.
struct Callable::Body {
    QString signature;
    void* function;
    const Operations& operations;

    ~Body() { operations.destroy(function); }

    // Every routine is indexed by its name at start, so this avoids the general splitting of `section`.
    QString name() const { return signature.left(signature.indexOf('(')).trimmed(); }

    // "Payment(amount, rate, periods)" gives amount, rate and periods; a signature without
    // parentheses gives an empty list.
    QStringList argumentNames() const {
        QStringList names = signature.section('(', 1).section(')', 0, 0).split(',', Qt::SkipEmptyParts);
        for (QString& name : names)
            name = name.trimmed();
        return names;
    }

    [[noreturn]] void refuse(std::size_t position, const QString& complaint) const {
        const QStringList names = argumentNames();
        // A signature without parentheses reads as a value being set, so the message names no
        // argument.
        if (!signature.contains('(') && operations.parameterCount == 1)
            throw Error(QString("The value for %1 %2.").arg(name(), complaint));
        // The signature may name fewer arguments than the function takes; the rest are reported by
        // number, counted from 1.
        const QString argument = std::cmp_less(position, names.size()) ? "'" + names[position] + "'"
                                                                       : QString::number(position + 1);
        throw Error(QString("Argument %1 of %2() %3.").arg(argument, name(), complaint));
    }

    void checkArgument(Arguments arguments, std::size_t position) const {
        const Parameter& parameter = operations.parameters[position];
        if (parameter.kind == Value::Kind::Null)
            return;
        // This must precede the test for a missing argument, since an optional one may be left
        // out.
        if (parameter.presence == Parameter::Presence::Optional &&
            conversion::isAbsent(arguments, position, parameter.kind))
            return;
        if (position >= arguments.size())
            refuse(position, "is missing");

        const Value& value = arguments[position];
        if (value.kind() != parameter.kind)
            refuse(position,
                   QString("must be %1, not %2").arg(describe(parameter.kind), describe(value.kind())));
        // The conversion casts to int, which is undefined outside its range. The negated
        // comparison also refuses NaN; 2147483647 passes and -2147483648 does not.
        if (parameter.isWhole && !(std::abs(value.number()) <= std::numeric_limits<int>::max()))
            refuse(position, "is out of range");
    }

    void check(Arguments arguments) const {
        const std::size_t count = operations.parameterCount;
        const bool takesRest =
            count > 0 && operations.parameters[count - 1].presence == Parameter::Presence::Rest;
        if (arguments.size() > count && !takesRest)
            throwTooManyArguments(name(), count);
        for (std::size_t position = 0; position < count; ++position)
            checkArgument(arguments, position);
    }
};

Callable::Callable() = default;
Callable::Callable(const Callable& other) = default;
Callable& Callable::operator=(const Callable& other) = default;
Callable::~Callable() = default;

Callable::Callable(const QString& signature, void* function, const Operations& operations)
    : body_(new Body{signature, function, operations}) {}

QString Callable::name() const {
    return body_->name();
}

QStringList Callable::argumentNames() const {
    return body_->argumentNames();
}

Value Callable::operator()(Arguments arguments) const {
    // The local copy keeps the function alive if the call destroys this object.
    const std::shared_ptr<const Body> body = body_;
    body->check(arguments);
    return body->operations.invoke(body->function, arguments);
}

void throwTooManyArguments(const QString& name, std::size_t parameterCount) {
    throw Error(QString("Too many arguments for %1(), which takes %2.").arg(name).arg(parameterCount));
}

} // namespace nb
