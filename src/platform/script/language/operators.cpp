/*
 * Lists the spellings of the operators and works out their results on values. `apply` sends
 * comparisons to `areEqual` and `compare`, and the rest to `combine`, which tries two numbers
 * first and then texts, dates and date-times. The helpers for those return an empty optional for
 * kinds that they do not handle, and `combine` turns that into one error naming the operator and
 * both kinds. Other failures, such as a division by zero or a date out of range, throw where they
 * are found.
 */
#include "platform/script/language/operators.h"

#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/core/text.h"

#include <cmath>
#include <optional>

namespace nb::language {
namespace {

using enum Operator;

// Every `Operator` needs a row, because `combine` looks up its sign here without testing for a
// miss. Where a meaning has several spellings, the lookup takes the first.
constexpr OperatorSpelling spellings[] = {
    {u"^", Power, Precedence::Power, "Raises a number to a power."},
    {u"*", Multiply, Precedence::Product, "Multiplies."},
    {u"/", Divide, Precedence::Product, "Divides."},
    {u"%", Remainder, Precedence::Product, "The remainder of a division, with the divisor's sign."},
    {u"+", Add, Precedence::Sum, "Adds numbers, joins texts, or moves a date forward."},
    {u"-", Subtract, Precedence::Sum, "Subtracts numbers or dates, or moves a date back."},
    {u"=", Equal, Precedence::Comparison, "Is equal to."},
    {u"==", Equal, Precedence::Comparison, "Is equal to."},
    {u"<>", NotEqual, Precedence::Comparison, "Is not equal to."},
    {u"!=", NotEqual, Precedence::Comparison, "Is not equal to."},
    {u"#", NotEqual, Precedence::Comparison, "Is not equal to."},
    {u"<", Less, Precedence::Comparison, "Is less than."},
    {u"<=", LessOrEqual, Precedence::Comparison, "Is less than or equal to."},
    {u">", Greater, Precedence::Comparison, "Is greater than."},
    {u">=", GreaterOrEqual, Precedence::Comparison, "Is greater than or equal to."},
    {u"=>", GreaterOrEqual, Precedence::Comparison, "Is greater than or equal to."},
    {u"NOT", Not, Precedence::Not, "True when what follows is false."},
    {u"!", Not, Precedence::Not, "True when what follows is false."},
    {u"AND", And, Precedence::And, "True when both sides are true."},
    {u"OR", Or, Precedence::Or, "True when either side is true."},
};

constexpr qint64 maxTextLength = 16'000'000;
constexpr double secondsPerDay = 24 * 60 * 60;
// A double, so that dividing whole milliseconds by it keeps the fraction: 1500 gives 1.5 seconds.
constexpr double millisecondsPerSecond = 1000;

double nonZero(double divisor) {
    if (divisor == 0)
        throw Error("Division by zero.");
    return divisor;
}

// Zero to a negative power is a division by zero and fails as one. A negative base needs a whole
// exponent: -2 to the power 3 is -8, while -8 to the power 0.5 throws instead of giving NaN.
double power(double base, double exponent) {
    if (exponent < 0)
        nonZero(base);
    if (base < 0 && !isWhole(exponent))
        throw Error("A negative number has no fractional power.");
    return std::pow(base, exponent);
}

// The default case stands for `Subtract`. Overflow is not tested here: `combine` passes the result
// through `finite`.
double arithmetic(Operator operation, double left, double right) {
    switch (operation) {
    case Power: return power(left, right);
    case Multiply: return left * right;
    case Divide: return left / nonZero(right);
    case Remainder: return modulo(left, nonZero(right));
    case Add: return left + right;
    default: return left - right;
    }
}

// An invalid date stays as it is, whatever is added. A valid one must land in the years 1 to 9999,
// both included, so one day after 31 December 9999 throws.
QDate addDays(QDate date, double days) {
    if (!date.isValid())
        return date;
    const QDate moved = date.addDays(clampedInt(days));
    if (moved < QDate(1, 1, 1) || moved > QDate(9999, 12, 31))
        throw Error("The date is out of range.");
    return moved;
}

double secondOfDay(const QDateTime& moment) {
    return moment.time().msecsSinceStartOfDay() / millisecondsPerSecond;
}

// Date-times are readings of a wall clock: every day has 24 hours, whatever daylight saving does.
QDateTime addSeconds(const QDateTime& moment, double seconds) {
    if (!moment.isValid())
        return moment;
    // Counted from midnight, 23:59:30 plus 45 seconds is 86415: the floor of the division moves
    // the date by 1 day, and the remainder leaves 00:00:15. A negative total works because the
    // floor goes down to the day before while the remainder takes the divisor's sign: -10 gives
    // 23:59:50 on that day.
    const double total = secondOfDay(moment) + seconds;
    const QDate date = addDays(moment.date(), std::floor(total / secondsPerDay));
    const int milliseconds = clampedInt(modulo(total, secondsPerDay) * millisecondsPerSecond);
    return wallClockReading(date, QTime(0, 0).addMSecs(milliseconds));
}

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid())
        return 0;
    // From 23:00 to 01:00 on the next day is 86400 + 3600 - 82800 = 7200 seconds. The result is
    // negative when `to` is the earlier.
    return static_cast<double>(from.date().daysTo(to.date())) * secondsPerDay + secondOfDay(to) -
           secondOfDay(from);
}

// The amount counts days for a date and seconds for a date-time.
std::optional<Value> moved(const Value& moment, double amount) {
    if (moment.isDate())
        return addDays(moment.date(), amount);
    if (moment.isDateTime())
        return addSeconds(moment.dateTime(), amount);
    return {};
}

std::optional<Value> sum(const Value& left, const Value& right) {
    if (left.isText() && right.isText()) {
        // Tested before the texts are joined, so that a text beyond the limit is not built first.
        checkTextLength(left.text().size() + right.text().size());
        return Value(left.text() + right.text());
    }
    if (right.isNumber())
        return moved(left, right.number());
    // A sum may have its number on either side; a difference takes it on the right alone.
    if (left.isNumber())
        return moved(right, left.number());
    return {};
}

std::optional<Value> difference(const Value& left, const Value& right) {
    if (right.isNumber())
        return moved(left, -right.number());
    // Whole days, positive when `left` is the later: 10 March minus 1 March is 9. A date and a
    // date-time do not mix.
    if (left.isDate() && right.isDate())
        return right.date().daysTo(left.date());
    if (left.isDateTime() && right.isDateTime())
        return secondsBetween(right.dateTime(), left.dateTime());
    return {};
}

Value combine(Operator operation, const Value& left, const Value& right) {
    if (left.isNumber() && right.isNumber())
        return finite(arithmetic(operation, left.number(), right.number()));

    std::optional<Value> result;
    if (operation == Add)
        result = sum(left, right);
    else if (operation == Subtract)
        result = difference(left, right);
    if (result)
        return *result;

    const QStringView sign = std::ranges::find(spellings, operation, &OperatorSpelling::meaning)->text;
    throw Error(QString("The operator %1 cannot combine %2 and %3.")
                    .arg(sign, describe(left.kind()), describe(right.kind())));
}

// Nulls, and two objects or two arrays, have no order, so `Value`'s own equality decides.
// Everything else goes through `compare`, which means that a number tested against a text throws
// instead of being unequal.
bool areEqual(const Value& left, const Value& right) {
    const bool haveNoOrder = left.kind() == right.kind() && (left.isObject() || left.isArray());
    if (haveNoOrder || left.isNull() || right.isNull())
        return left == right;
    return compare(left, right) == 0;
}

} // namespace

std::span<const OperatorSpelling> operatorTable() {
    return spellings;
}

Value apply(Operator operation, const Value& left, const Value& right) {
    switch (operation) {
    case Equal: return areEqual(left, right);
    case NotEqual: return !areEqual(left, right);
    case Less: return compare(left, right) < 0;
    case LessOrEqual: return compare(left, right) <= 0;
    case Greater: return compare(left, right) > 0;
    case GreaterOrEqual: return compare(left, right) >= 0;
    default: return combine(operation, left, right);
    }
}

std::partial_ordering compare(const Value& left, const Value& right) {
    // Values of different kinds are treated as `Null`, which has no case below, so they reach the
    // same error as kinds without an order. Ordering a null therefore throws, although testing it
    // for equality does not.
    switch (left.kind() == right.kind() ? left.kind() : Value::Kind::Null) {
    case Value::Kind::Number: return left.number() <=> right.number();
    // Spaces at the end do not count: "ab" equals "ab  ".
    case Value::Kind::Text: return trimRight(left.text()).compare(trimRight(right.text())) <=> 0;
    case Value::Kind::Flag: return left.flag() <=> right.flag();
    case Value::Kind::Date: return left.date().toJulianDay() <=> right.date().toJulianDay();
    case Value::Kind::DateTime: {
        // Compares the date and time as read from the clock, not the instants that `QDateTime`
        // would compare, so time zones play no part.
        const auto reading = [](const QDateTime& moment) {
            return std::pair(moment.date().toJulianDay(), secondOfDay(moment));
        };
        return reading(left.dateTime()) <=> reading(right.dateTime());
    }
    default:
        throw Error(QString("Cannot compare %1 with %2.").arg(describe(left.kind()), describe(right.kind())));
    }
}

bool isTrue(const Value& condition) {
    return !condition.isNull() && condition.flag();
}

double finite(double number) {
    if (!std::isfinite(number))
        throw Error("Numeric overflow.");
    return number;
}

void checkTextLength(qint64 length) {
    if (length > maxTextLength)
        throw Error(QString("A text holds at most %1 characters.").arg(maxTextLength));
}

} // namespace nb::language
