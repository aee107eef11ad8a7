/*
 * Checks the numeric side of the library: roots, logarithms, trigonometry, averages, time and
 * angle notation, distances, curves, random numbers and unit conversion. Formula tests go through
 * the fixture and choose between exact comparison and a relative tolerance, depending on whether a
 * result has to be whole or merely close. Two tests at the end call the conversion list and the
 * statistics functions directly, without an interpreter.
 */
#include "lib/reference_tables.h"
#include "lib/statistics.h"
#include "lib/units.h"
#include "library_fixture.h"

#include <numbers>
#include <set>

namespace nb::lib {
namespace {

using std::numbers::pi;

TEST_F(Library, WholeResultsComeOutWhole) {
    // Plain floating-point formulas miss these: 64 raised to 1.0/3 comes out just under 4, and ln
    // 1000 / ln 10 just under 3. The comparison has no tolerance, so such a result would fail.
    expectExactly({
        {"CubeRoot(64)", 4},
        {"CubeRoot(-27)", -3},
        {"NthRoot(1E15, 5)", 1000},
        {"NthRoot(2, 0.1)", 1024},
        {"XtotheY(10, 15)", 1e15},
        {"XtotheY(-8, 1/3)", -2},
        {"XtotheY(1000, 2/3)", 100},
        {"RTP(3, 4)", 81},
        {"LogBaseN(1000, 10)", 3},
        {"LogBaseN(125, 5)", 3},
        {"LogBaseN(0.001, 0.1)", 3},
        {"HeronArea(3, 4, 5)", 6},
        {"SIND(180)", 0},
        {"SIND(-150)", -0.5},
        {"COSD(90)", 0},
        {"COSD(-540)", -1},
        {"TAND(135)", -1},
        {"COTD(90)", 0},
        {"SECD(60)", 2},
        {"ASIND(0.5)", 30},
        {"ACOSD(-0.5)", 120},
        {"ATAND(1)", 45},
    });
    // The counterpart: values close to a whole number must not be pulled onto it. The cube root
    // here lies about 3.3e-9 below 10000, the logarithm about 4e-13 below 12.
    expectTrue({"CubeRoot(999999999999) < 10000", "LogBaseN(999999999999, 10) < 12"});
}

TEST_F(Library, GuardedInputsGiveFixedValues) {
    // Inputs outside a function's domain give a fixed value here, often 0 or the operand itself.
    // An even root of a negative is handed back, but NthRoot(-4, 0.5) has a real answer, (-4)^2 =
    // 16.
    expectExactly({
        {"Quotient(-7, 2)", -3},
        {"q(5, 0)", 0},
        {"NthRoot(-16, 4)", -16},
        {"NthRoot(8, 0)", 8},
        {"NthRoot(-4, 0.5)", 16},
        {"XtotheY(0, -0.5)", 0},
        {"LN(-5)", -5},
        {"LogBaseN(8, 1)", 0},
        {"CSC(0)", 0},
        {"COT(0)", 0},
        {"COTH(0)", 0},
        {"CSCH(0)", 0},
        {"ASECH(0)", 0},
        {"ACSCH(0)", 0},
        {"ATANH(1)", 0},
        {"ACOTH(1)", 0},
        {"ASEC(0.5)", 0},
        {"RANDX(-1)", 0},
    });
    // Of the formulas above only RANDX(-1) shows a notice; the others return their value silently.
    EXPECT_EQ(shown, QStringList{"Input value outside of acceptable range|3"});
    // These raise an error instead, and the line between the groups is fine: ATANH(1) gives 0 but
    // ATANH(-1) fails, and XtotheY(0, -0.5) gives 0 but XtotheY(0, -1) fails.
    expectErrors({"RTP(-2, 2)", "HeronArea(1, 1, 5)", "ACSC(0.5)", "CSCD(0)", "ACOSH(0)", "ATANH(-1)",
                  "SINH(800)", "XtotheY(0, -1)", "MultiSind(1, 1E15)", "GetBezier(0)"});
}

TEST_F(Library, AgreesWithKnownValues) {
    // The large arguments rule out textbook formulas. For -1e8, x + sqrt(x * x + 1) cancels to 0
    // and has no logarithm, and e^800 overflows a double although TANH(800) is simply 1.
    expectWithin(1e-14, {
                            {"ASEC(2)", pi / 3},
                            {"ACSC(2)", pi / 6},
                            {"ACOT(0)", pi / 2},
                            {"ACOT(-1)", -pi / 4},
                            {"SIND(240)", -std::numbers::sqrt3 / 2},
                            {"COSD(-45)", std::numbers::sqrt2 / 2},
                            {"ASINH(-100000000)", -std::log(2e8)},
                            {"ACSCH(-0.00000001)", -std::log(2e8)},
                            {"TANH(800)", 1},
                            {"COTH(-800)", -1},
                            {"SECH(LN(2))", 0.8},
                            {"CSCH(LN(2))", 4.0 / 3},
                            {"ACOTH(3)", std::numbers::ln2 / 2},
                            {"ASECH(0.8)", std::numbers::ln2},
                            {"FutValFixed(100, 10, 2)", 121},
                            {"MultiCosd(0, 3)", 4},
                            {"MultiSind(90, 3, .T.)", 0},
                            {"GenerateSquareWaveDeg(180, 0, 2, 90)", 4 / pi * (1 - 1.0 / 3)},
                            {"nInc(5) + nInc(5, .T.) + nInc(5, 2.5)", 17.5},
                        });
}

TEST_F(Library, AveragesPickTheirNumbers) {
    // AVG stops at the first argument that isn't a number, so only the 1 counts, while Median
    // skips such arguments and takes the middle of 1 and 3.
    expectExactly({{"AVG(2, 4, 6)", 4},
                   {"AVG(1, 'x', 5)", 1},
                   {"Median(4, 1, 3, 2)", 2.5},
                   {"Median(1, 'a', .NULL., 3)", 2},
                   {"Median()", 0},
                   {"Range(3, 9, 1)", 8}});
    expectTrue({"ISNULL(Range(4))"});
}

TEST_F(Library, SixtySecondsCarryAndSignsStay) {
    // The two digits after the point are seconds, so -2.5 means 2 minutes 50 seconds, or -170.
    // 2.999 minutes are 2:59.94, which rounds to 60 seconds and carries to 3.
    expectExactly({{"sectommss(-125)", -2.05},
                   {"mmsstosec(2.05)", 125},
                   {"mmsstosec(-2.5)", -170},
                   {"mintommss(2.5)", 2.3},
                   {"mintommss(2.999)", 3},
                   {"mmsstomin(2.3)", 2.5}});
    // Degrees, minutes and seconds land in cvx as two-digit texts. 4.99999 degrees is 4:59:59.964,
    // so rounding the seconds carries through the minutes into the degrees and gives 05, 00, 00.
    expectTrue({
        "DecDegtodms(-33.8688, .T.) and cvx(1) + cvx(2) + cvx(3) = '335208' and cvx(4) = 1",
        "DecDegtodms(10.1, .T.) and cvx(1) + cvx(2) + cvx(3) = '100600' and cvx(4) = 2",
        "DecDegtodms(4.99999) and cvx(1) + cvx(2) + cvx(3) = '050000'",
    });
}

TEST_F(Library, MeasuresTheGlobe) {
    // One degree of arc is pi / 180 times a radius of 6371 / 1.609344 miles. The last case joins
    // opposite points, half the circumference, where rounding can push an inverse function's
    // argument past its limit.
    expectWithin(1e-8, {
                           {"DMStodecimal(' 40.26.46N')", 40.446},
                           {"DMStodecimal('90.00.0W', .T.)", -pi / 2},
                           {"LLDIST(0, 0, 0, 1)", 69.09332413987235},
                           {"LLDISTKM(0, 0, 1, 0)", 69.09332413987235 * 1.61},
                           {"LLDIST(8, 0, -8, 180)", pi * 6371 / 1.609344},
                       });
}

TEST_F(Library, SamplesABezierCurve) {
    // These control points give the parabola y = x * x.
    expectTexts({{"DoBezier(0, 0, 1, 0, 2, 3, 3, 9)", "aDensePoints"}});
    // GetBezier reads the samples DoBezier stored, so the curve has to be drawn first; without it
    // the same call is an error. The 2002 elements fit 1001 points of x and y.
    expectExactly({{"ALEN(aDensePoints)", 2002}, {"GetBezier(0)", 0}, {"GetBezier(3)", 9}});
    expectWithin(1e-6, {{"GetBezier(2)", 4}});
    // The curve ends at x = 3, and beyond it the answer is null, not an extrapolated value.
    expectTrue({"ISNULL(GetBezier(3.1))"});
}

TEST_F(Library, RandomNumbersFillTheirRanges) {
    const auto drawn = [this](const QString& formula) {
        std::set<double> values;
        // 2000 draws make a gap very unlikely: a value with one chance in a hundred is missed
        // about twice in a billion runs, and the fixed seed keeps the outcome repeatable.
        for (int i = 0; i < 2000; ++i)
            values.insert(script.evaluate(formula).number());
        return values;
    };
    EXPECT_EQ(drawn("RandBtwn(5)"), (std::set<double>{1, 2, 3}));
    EXPECT_EQ(drawn("RANDX(2.5)"), (std::set<double>{0, 1, 2}));
    EXPECT_EQ(*drawn("RANDX(500)").rbegin(), 99);
}

TEST_F(Library, ConvertsUnits) {
    // Codes 5 and 51 both turn miles into kilometres, with 1.61 and 1.60934. The last three codes
    // give 0, not an error.
    expectWithin(1e-14, {
                            {"Convert(1, 212)", 100},
                            {"Convert(2, -40)", -40},
                            {"Convert(140, 32)", 273.15},
                            {"Convert(141, 0)", -459.67},
                            {"Convert(5, 100)", 161},
                            {"Convert(51, 100)", 160.934},
                            {"Convert(49, 60)", 88},
                            {"Convert(127, 5)", 1},
                            {"Convert(85, 10)", 0},
                            {"Convert(5.5, 10)", 0},
                            {"Convert(225, 10)", 0},
                        });
    Table& catalogue = store.table("ConvertFunctions");
    EXPECT_EQ(catalogue.count(), 157);
    const Record row = catalogue.find(conversionTable.code, 5).value();
    EXPECT_EQ(row[conversionTable.description], "Miles to Kilometers");
    EXPECT_EQ(row[conversionTable.category], "Distance");
    EXPECT_EQ(row[conversionTable.shortName], "mi-km");
}

TEST(Units, OppositeConversionsUndoEachOther) {
    for (const Conversion& there : conversions()) {
        for (const Conversion& back : conversions()) {
            // Conversions are opposite when their unit names are swapped, compared as text.
            const bool opposite =
                QString(there.from.name) == back.to.name && QString(there.to.name) == back.from.name;
            if (opposite) {
                // The tolerance of 4 in 1000 leaves room for rounded factors: 1000 miles become
                // 1610 by code 5, and 1.60934 takes that back to about 1000.4.
                EXPECT_NEAR(back.apply(there.apply(1000)), 1000, 4) << there.code << ", " << back.code;
            }
        }
    }
}

TEST(Statistics, KeepTheirDigits) {
    const std::vector<double> offset{1e12 + 4, 1e12 + 7, 1e12 + 13, 1e12 + 16};
    // The deviations from the mean are -6, -3, 3 and 6, whose squares sum to 90; divided by 4, not
    // 3, that is 22.5. Squaring the raw values near 1e12 would lose these digits.
    EXPECT_EQ(variance(offset), 22.5);
    // Adding from left to right would lose both ones beside 1e100 and give 0.
    EXPECT_EQ(sum(std::vector{1.0, 1e100, 1.0, -1e100}), 2);
    EXPECT_EQ(standardDeviation(std::vector(7, 0.1)), 0);
    EXPECT_EQ(mean({}) + variance({}) + range({}), 0);
}

} // namespace
} // namespace nb::lib
