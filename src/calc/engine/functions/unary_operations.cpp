/*
 * Maps operation names to functions of the active value. unaryOperation searches the table, then
 * tries the pattern for logarithms to a chosen base, and falls back to an operation that gives the
 * value back. The function found is called with the value, the calculator's state and the host,
 * and reads the angle unit, steps, base and picked prime from that state. Functions do not change
 * the state themselves; they return a number and may tell the user something through the host.
 * Returning the argument means no change, while NaN or infinity reports a failure.
 */
#include "calc/engine/functions/unary_operations.h"

#include "lib/integers/number_bases.h"
#include "lib/integers/primes.h"
#include "lib/integers/whole_numbers.h"
#include "lib/math/powers.h"
#include "lib/math/trigonometry.h"
#include "platform/core/decimal.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <numbers>

namespace nb::calc {

namespace {

using In = const UnaryArgument&;
using Function = double (*)(double);

/// What a function gives outside its domain, where the value is to stay and the user is told.
constexpr double noResult = std::numeric_limits<double>::quiet_NaN();

constexpr double fullCircle = 360;
constexpr double percent = 100;

bool inDegrees(In in) {
    return in.state.parameters.angleUnit == AngleUnit::Degrees;
}

/// Applies the form of a circular function that fits the angle unit.
double circular(In in, Function radians, Function degrees) {
    // Both forms take the same argument, so `degrees` must do its own conversion. This also serves
    // the inverse functions, where the unit belongs to the result instead.
    return inDegrees(in) ? degrees(in.x) : radians(in.x);
}

/// 0 where the function is, like the library's reciprocals in radians.
double reciprocalOrZero(double value) {
    // A 0 is finite and so counts as a result, whereas 1 / 0 would give infinity and be treated as
    // a failure.
    return value == 0 ? 0 : 1 / value;
}

double secant(In in) {
    return inDegrees(in) ? reciprocalOrZero(lib::cosDegrees(in.x)) : lib::secant(in.x);
}

double cosecant(In in) {
    return inDegrees(in) ? reciprocalOrZero(lib::sinDegrees(in.x)) : lib::cosecant(in.x);
}

double cotangent(In in) {
    return inDegrees(in) ? reciprocalOrZero(lib::tanDegrees(in.x)) : lib::cotangent(in.x);
}

// For library functions that give their angle in radians only.
double asAngle(In in, double radians) {
    return inDegrees(in) ? lib::toDegrees(radians) : radians;
}

double inverseWithinOne(In in, Function radians, Function degrees) {
    if (std::abs(in.x) <= 1)
        return circular(in, radians, degrees);
    // The message is the whole answer to a refused value. An input of 2 stays 2, and returning it
    // instead of NaN avoids reporting a failure as well.
    in.host.notifyAndWait("Valid input range is -1 to 1");
    return in.x;
}

double arcSecant(In in) {
    if (const auto angle = lib::arcSecant(in.x))
        return asAngle(in, *angle);
    in.host.notify("Input value outside of acceptable range");
    return 0;
}

double factorial(In in) {
    // The last factorial that a double holds exactly.
    constexpr int largest = 18;
    // Only the whole part is compared, so 18.5 passes and 19 is refused. Where the library has no
    // factorial for an input, value_or gives the input back.
    if (integerPart(in.x) <= largest)
        return lib::factorial(in.x).value_or(in.x);
    in.host.notifyAndWait("Max factorial input is 18 in basic calculator");
    return in.x;
}

double randomWhole(In in) {
    constexpr double bound = 1e10;
    // A random fraction of 0.25 gives 2500000000.
    return integerPart(bound * in.host.randomFraction());
}

double randomPrime(In in) {
    // The random number only sets the limit from which primeBelow finds the prime.
    return lib::primeBelow(lib::randomBetween(lib::Primes::largest, in.host.randomFraction()));
}

bool roundsToPrime(double value) {
    // The sign is dropped, so -7 counts as prime. Rounding comes before the test, so that a small
    // calculation error does not hide a prime.
    return lib::isPrime(roundTo(std::abs(value)));
}

double tellWhetherPrime(In in) {
    const double number = std::abs(in.x);
    const QString text = in.state.format.commas ? groupedText(number) : fixedText(number);
    in.host.inform("Prime Result", '"' + text + (roundsToPrime(number) ? "\" IS Prime" : "\" IS NOT Prime"));
    // The answer is in the message alone; the active value stays. "RETISPRIME" is the variant that
    // returns 1 or 0.
    return in.x;
}

double binaryDigits(In in) {
    // From the limit on, the value comes back unconverted, although the operation's kind still
    // says binary digits.
    return std::abs(in.x) < exactWholeLimit ? lib::toBinaryDigits(in.x) : in.x;
}

using enum UnaryKind;

// Names must match exactly, and the first match counts. Two kinds of guard occur: "INV" of 0 and
// "SQRT" of a negative number quietly give the value back, while "LN" and "LOG" of 0 or less give
// NaN and thus an error. "INCX" and "DECX" use applyOperator, which keeps the old value if the sum
// overflows. "RTDN" reduces by full circles: 7 radians are about 401.07 degrees and become 41.07.
// "BTOD" reads the active level's text, not `x`, so that text must hold the digits when it runs.
constexpr UnaryOperation operations[] = {
    // Arithmetic
    {"MINUS", [](In in) { return -in.x; }},
    {"INV", [](In in) { return in.x == 0 ? in.x : 1 / in.x; }},
    {"PCT", [](In in) { return in.x * percent; }},
    {"IPCT", [](In in) { return in.x / percent; }},
    {"INT", [](In in) { return integerPart(in.x); }},
    {"MANT", [](In in) { return in.x - integerPart(in.x); }},
    {"ROUND", [](In in) { return roundTo(in.x); }},
    {"INCX", [](In in) { return applyOperator(Operator::Add, in.x, in.state.parameters.increment); },
     Increment},
    {"DECX", [](In in) { return applyOperator(Operator::Subtract, in.x, in.state.parameters.decrement); },
     Decrement},
    {"!", factorial},

    // Powers and logarithms
    {"SQR", [](In in) { return in.x * in.x; }},
    {"SQRT", [](In in) { return in.x < 0 ? in.x : std::sqrt(in.x); }},
    {"CUBE", [](In in) { return in.x * in.x * in.x; }},
    {"CUBRT", [](In in) { return lib::cubeRoot(in.x); }},
    {"EXP", [](In in) { return std::exp(in.x); }},
    {"LN", [](In in) { return in.x > 0 ? std::log(in.x) : noResult; }},
    {"LOG", [](In in) { return in.x > 0 ? std::log10(in.x) : noResult; }},
    {"INVLOG", [](In in) { return lib::power(10, in.x); }},

    // Circular functions
    {"SIN", [](In in) { return circular(in, std::sin, lib::sinDegrees); }, TakesAngle},
    {"COS", [](In in) { return circular(in, std::cos, lib::cosDegrees); }, TakesAngle},
    {"TAN", [](In in) { return circular(in, std::tan, lib::tanDegrees); }, TakesAngle},
    {"SECANT", secant, TakesAngle},
    {"CSC", cosecant, TakesAngle},
    {"COT", cotangent, TakesAngle},
    {"ASIN", [](In in) { return inverseWithinOne(in, std::asin, lib::asinDegrees); }, GivesAngle},
    {"ACOS", [](In in) { return inverseWithinOne(in, std::acos, lib::acosDegrees); }, GivesAngle},
    {"ATAN", [](In in) { return circular(in, std::atan, lib::atanDegrees); }, GivesAngle},
    {"ASEC", arcSecant, GivesAngle},
    {"ACSC", [](In in) { return asAngle(in, lib::arcCosecant(in.x)); }, GivesAngle},
    {"ACOT", [](In in) { return asAngle(in, lib::arcCotangent(in.x)); }, GivesAngle},
    {"DTR", [](In in) { return lib::toRadians(in.x); }},
    {"RTD", [](In in) { return lib::toDegrees(in.x); }},
    {"RTDN", [](In in) { return applyOperator(Operator::Modulus, lib::toDegrees(in.x), fullCircle); }},

    // Hyperbolic functions
    {"SINH", [](In in) { return std::sinh(in.x); }},
    {"COSH", [](In in) { return std::cosh(in.x); }},
    {"TANH", [](In in) { return std::tanh(in.x); }},
    {"ATAN2", [](In in) { return std::tanh(in.x); }}, // The right-click of the inverse key sends this.
    {"SECH", [](In in) { return lib::sech(in.x); }},
    {"CSCH", [](In in) { return lib::csch(in.x); }},
    {"COTH", [](In in) { return lib::coth(in.x); }},
    {"ASINH", [](In in) { return std::asinh(in.x); }},
    {"ACOSH", [](In in) { return std::acosh(in.x); }},
    {"ATANH", [](In in) { return lib::arcTanh(in.x); }},
    {"ASECH", [](In in) { return lib::arcSech(in.x); }},
    {"ACSCH", [](In in) { return lib::arcCsch(in.x); }},
    {"ACOTH", [](In in) { return lib::arcCoth(in.x); }},

    // Constants, random numbers and primes
    {"PI", [](In) { return std::numbers::pi; }, Source},
    {"E", [](In) { return std::numbers::e; }, Source},
    {"RAND()", randomWhole, Source},
    {"RAND", randomWhole, Source},
    {"RANDX", [](In in) { return lib::randomBetween(in.x, in.host.randomFraction()); }},
    {"PRIME()", randomPrime, Source},
    {"PRIMEX", [](In in) { return in.x > 0 ? lib::primeBelow(in.x) : randomPrime(in); }},
    {"ISPRIME", tellWhetherPrime},
    {"RETISPRIME", [](In in) { return roundsToPrime(in.x) ? 1.0 : 0.0; }},
    {"PICKPRIME", [](In in) { return in.state.parameters.pickedPrime; }, Picked},

    // Binary digits
    {"DECTOBIN", binaryDigits, GivesBinaryDigits},
    {"BTOD", [](In in) { return lib::fromDisplayedBinary(in.state.levels.active().text); }},
};

// The base comes from the parameters, not from the digits in the name. "LOG2" merely selects this
// operation, so `logarithmBase` must be set to 2 before it is computed.
constexpr UnaryOperation logarithmToBase{
    "LOGN", [](In in) { return lib::logarithm(in.x, in.state.parameters.logarithmBase); }};
constexpr UnaryOperation powerOfBase{
    "INVLOGN", [](In in) { return lib::power(in.state.parameters.logarithmBase, in.x); }};
constexpr UnaryOperation unknown{"", [](In in) { return in.x; }};

/// "LOG" or "INVLOG" with digits that end in 2 to 9, 11 to 90 or 100. Base 10 has no digits.
bool namesBase(const QString& name) {
    // Leading digits are absorbed by \d*, so LOG12 matches through its last 2 and LOG20 through
    // [2-9]0, while LOG1 and LOG10 match nothing. Being static, the pattern is compiled once.
    static const QRegularExpression pattern(R"(^(INV)?LOG\d*([2-9]|[1-8]1|[2-9]0|100)$)");
    return pattern.match(name).hasMatch();
}

} // namespace

// The reference is to a constant that lasts as long as the program, so callers may keep it.
const UnaryOperation& unaryOperation(const QString& name) {
    for (const UnaryOperation& operation : operations) {
        if (name == QLatin1String(operation.name))
            return operation;
    }
    if (namesBase(name))
        return name.startsWith("INV") ? powerOfBase : logarithmToBase;
    return unknown;
}

} // namespace nb::calc
