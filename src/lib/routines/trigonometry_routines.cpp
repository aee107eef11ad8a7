/*
 * Registers the script routines for circular and hyperbolic functions and for sums of waves. The
 * circular functions come in two sets, one in radians and one in degrees, and the script name
 * tells which is meant. Where a function has no value, many routines give 0 instead of an error,
 * so that a script can go on calculating. Nothing is stored between calls; the one routine that
 * shows a notice keeps its own copy of the host.
 */
#include "lib/math/curves.h"
#include "lib/math/trigonometry.h"
#include "lib/routines/routine_groups.h"
#include "platform/script/routines.h"

#include <cmath>

namespace nb::lib {
namespace {

// Gives 0 for an x that has no arc secant, after a notice. The arc secant of 1 is 0 as well, so
// the notice is the only thing that tells 0.5 from 1.
double arcSecantOrNotice(double x, const Host& host) {
    constexpr double noticeSeconds = 3;
    const std::optional<double> angle = arcSecant(x);
    if (!angle)
        host.showNotice("Input value outside of acceptable range", noticeSeconds);
    return angle.value_or(0);
}

// Builds a script routine around one wave function, so that sines and cosines share the same
// summing. For 30 degrees up to 3, the odd sines are sin 30 + sin 90 = 0.5 + 1 = 1.5. The lambda
// copies the function pointer and can outlive this call.
auto sumOf(double (*wave)(double)) {
    return [wave](double degrees, double last, bool oddOnly) {
        return waveSum(wave, degrees, last, oddOnly ? Multiples::Odd : Multiples::All);
    };
}

void addRadians(const Routines::Category& angles, const Host& host) {
    angles.add("SECANT(radians)", secant, "The secant, 1 / cosine.");
    // The sine is 0 at 0, so the quotient has no value there and the routine answers 0. COT does
    // the same.
    angles.add("CSC(radians)", cosecant, "The cosecant, 1 / sine; 0 at 0.");
    angles.add("COT(radians)", cotangent, "The cotangent, 1 / tangent; 0 at 0.");
    angles.add(
        "ASEC(x)", [host](double x) { return arcSecantOrNotice(x, host); },
        "The arc secant in radians; 0 between -1 and 1.");
    angles.add("ACSC(x)", arcCosecant, "The arc cosecant in radians.");
    angles.add("ACOT(x)", arcCotangent, "The arc cotangent in radians.");
}

void addDegrees(const Routines::Category& angles) {
    angles.add("SIND(degrees)", sinDegrees, "The sine of an angle in degrees.");
    angles.add("COSD(degrees)", cosDegrees, "The cosine of an angle in degrees.");
    angles.add("TAND(degrees)", tanDegrees, "The tangent of an angle in degrees.");
    angles.add("SECD(degrees)", secDegrees, "The secant of an angle in degrees.");
    angles.add("CSCD(degrees)", cscDegrees, "The cosecant of an angle in degrees.");
    angles.add("COTD(degrees)", cotDegrees, "The cotangent of an angle in degrees.");
    angles.add("ASIND(x)", asinDegrees, "The arc sine in degrees.");
    angles.add("ACOSD(x)", acosDegrees, "The arc cosine in degrees.");
    angles.add("ATAND(x)", atanDegrees, "The arc tangent in degrees.");
    angles.add("MultiSind(degrees, n, odd)", sumOf(sinDegrees),
               "The sum of the sines of the angle times 0 to n, or times the odd numbers up to n.");
    // With all multiples the sum starts at 0 times the angle, and cos 0 adds 1, where the sines
    // add nothing. For 60 degrees up to 2 that is 1 + 0.5 - 0.5 = 1.
    angles.add("MultiCosd(degrees, n, odd)", sumOf(cosDegrees),
               "The sum of the cosines of the angle times 0 to n, or times the odd numbers up to n.");
    // The duration keeps its place so that harmonics and angle stay the third and fourth
    // arguments. It is taken as a plain Value, because its content is never read.
    angles.add(
        "GenerateSquareWaveDeg(frequency, duration, harmonics, angle)",
        [](double frequency, const Value& /*duration*/, double harmonics, double angle) {
            return squareWave(frequency, harmonics, angle);
        },
        "A square wave built from its first harmonics. The duration has no effect.");
}

// The standard functions are wrapped in lambdas because each has overloads for several number
// types, and a bare name would not say which one to register. The library's own functions are
// passed by name.
void addHyperbolic(const Routines::Category& hyperbolic) {
    hyperbolic.add(
        "SINH(x)", [](double x) { return std::sinh(x); }, "The hyperbolic sine.");
    hyperbolic.add(
        "COSH(x)", [](double x) { return std::cosh(x); }, "The hyperbolic cosine.");
    hyperbolic.add(
        "TANH(x)", [](double x) { return std::tanh(x); }, "The hyperbolic tangent.");
    hyperbolic.add("COTH(x)", coth, "The hyperbolic cotangent; 0 at 0.");
    hyperbolic.add("SECH(x)", sech, "The hyperbolic secant.");
    hyperbolic.add("CSCH(x)", csch, "The hyperbolic cosecant; 0 at 0.");
    hyperbolic.add(
        "ASINH(x)", [](double x) { return std::asinh(x); }, "The inverse hyperbolic sine.");
    hyperbolic.add(
        "ACOSH(x)", [](double x) { return std::acosh(x); }, "The inverse hyperbolic cosine.");
    // The true value grows without limit at 1, and the routine gives 0 there. The inverse
    // functions below do likewise at the points their descriptions name.
    hyperbolic.add("ATANH(x)", arcTanh, "The inverse hyperbolic tangent; 0 at 1.");
    hyperbolic.add("ACOTH(x)", arcCoth, "The inverse hyperbolic cotangent; 0 at 1.");
    hyperbolic.add("ASECH(x)", arcSech, "The inverse hyperbolic secant; 0 at 0.");
    hyperbolic.add("ACSCH(x)", arcCsch, "The inverse hyperbolic cosecant; 0 at 0.");
}

} // namespace

void addTrigonometryRoutines(Routines& routines, const Host& host) {
    const auto angles = routines.category("Trigonometry");
    addRadians(angles, host);
    addDegrees(angles);
    addHyperbolic(routines.category("Hyperbolic"));
}

} // namespace nb::lib
