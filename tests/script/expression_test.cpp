/*
 * Evaluates expressions and compares each outcome as text: the value as the language writes it, or
 * "! " and the error message. The fixture gives each test a new interpreter with the clock stopped
 * at noon on 1 March 2024, so `DATE()` and `DATETIME()` have fixed results. Many cases combine
 * several calls in one number or text, so that one comparison covers them all.
 */
#include "script/language_fixture.h"
#include "support/local_zone.h"

namespace nb {
namespace {

using Expressions = LanguageTest;

TEST_F(Expressions, Constants) {
    // A `;` at the end of a line carries the expression on to the next, even with a `&&` comment
    // after it, while `&&` inside quotes is plain text.
    expectFormulas({
        {".5 + 5. + 1.2E+3 + 25e-2", "1205.75"},
        {"\"it's\" + ' \"a\" && b'", "'it's \"a\" && b'"},
        {".null.", ".NULL."},
        {"1 +\t; && goes on\r\n 2 && done\n", "3"},
        {"1<2.AND.2<3.and..not..f.", ".T."},
    });
}

TEST_F(Expressions, Precedence) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64 and not 2^9. A sign before the base applies
    // after the power, but one in the exponent applies first: 2^-1^2 is 0.5^2. A remainder takes
    // the sign of the divisor. The last case passes only if `and` and `or` skip the side that
    // cannot matter, as 1/0 and `missing` would both fail.
    expectFormulas({
        {"2 + 3 * 4 ^ 2", "50"},
        {"2 * 3 + 4", "10"},
        {"2^3^2", "64"},
        {"-2^2", "-4"},
        {"4^-0.5", "0.5"},
        {"2^-1^2", "0.25"},
        {"2^-1*6", "3"},
        {"10 - 4 - 3", "3"},
        {"2 * -3 - -+1", "-5"},
        {"-7 % 3", "2"},
        {"7 % -3", "-2"},
        {"not 1 = 2 and ! .F.", ".T."},
        {".T. or .T. and .F.", ".T."},
        {".F. and 1/0 = 1 or .T. or missing", ".T."},
    });
}

TEST_F(Expressions, Comparisons) {
    // Spaces at the end do not count in a comparison of texts, but a shorter text does not match
    // as a prefix. Comparing with null by `=` gives false, not null.
    expectFormulas({
        {"1 == 1 and 1 <> 2 and 1 != 2 and 1 # 2 and 2 => 2 and 2 >= 1 and 1 <= 1", ".T."},
        {"'abc' = 'ab'", ".F."},
        {"'ab  ' = 'ab'", ".T."},
        {"'B' < 'a'", ".T."},
        {"0 = .NULL.", ".F."},
        {"DATE() > DATE(2024, 2, 29)", ".T."},
        {"1 = '1'", "! Cannot compare a number with a text."},
    });
}

TEST_F(Expressions, DateTimesAreWallClockReadingsWhateverDaylightSavingDoes) {
    // In this zone the clocks go from 02:00 to 03:00 on March 30, 2025.
    const test::LocalZone berlin("Europe/Berlin");
    // The reading 02:30 does not occur in this zone on that day, yet it is kept as given. Adding
    // 1800 seconds to 01:45 gives 02:15, where a count of real time would give 03:15.
    expectFormulas({
        {"HOUR(DATETIME(2025, 3, 30, 2, 30, 0)) * 100 + MINUTE(DATETIME(2025, 3, 30, 2, 30, 0))", "230"},
        {"DATETIME(2025, 3, 30, 3, 0, 0) - DATETIME(2025, 3, 30, 2, 0, 0)", "3600"},
        {"HOUR(DATETIME(2025, 3, 30, 1, 45, 0) + 1800) * 100 + MINUTE(DATETIME(2025, 3, 30, 1, 45, 0) + "
         "1800)",
         "215"},
        {"DATETIME(2025, 3, 30, 2, 30, 0) < DATETIME(2025, 3, 30, 3, 0, 0)", ".T."},
    });
}

TEST_F(Expressions, DateArithmetic) {
    // Dates count in days and date-times in seconds. From noon, 43201 seconds back is one second
    // before midnight, on February 29 because 2024 is a leap year.
    expectFormulas({
        {"DATE() - 1", "02/29/2024"},
        {"366 + DATE(2024, 1, 1)", "01/01/2025"},
        {"DATE() - DATE(2023, 3, 1)", "366"},
        {"DATETIME() - 43201", "02/29/2024 11:59:59 PM"},
        {"DATETIME(2024, 3, 2) - DATETIME()", "43200"},
        {"DATE() + 1E15", "! The date is out of range."},
        {"DATETIME() - 1E300", "! The date is out of range."},
    });
}

TEST_F(Expressions, Errors) {
    // An overflow is reported where it arises: 1 / 10 ^ 400 would end as 0, and the arctangent as
    // a finite number, if infinity were let through. An unknown name fails as a variable, but with
    // an argument list it is sought as a program file.
    expectFormulas({
        {"1 + 'a'", "! The operator + cannot combine a number and a text."},
        {"1 / (1 / 0)", "! Division by zero."},
        {"1 % 0", "! Division by zero."},
        {"0 ^ -1", "! Division by zero."},
        {"(-8) ^ 0.5", "! A negative number has no fractional power."},
        {"1 / 10 ^ 400", "! Numeric overflow."},
        {"1E999", "! Numeric overflow."},
        {"ATAN(EXP(1000))", "! Numeric overflow."},
        {"sqrt(-1)", "! The value is outside the domain of SQRT()."},
        {"LOG(0)", "! The value is outside the domain of LOG()."},
        {"2 * speed", "! Variable 'SPEED' is not found."},
        {"Abc(1)", "! File 'abc.prg' does not exist"},
    });
    // A `;` continues a line only at its end, so "1 ; 2" fails, as does a line break without one.
    // The last text is not valid UTF-8, so QString holds a replacement character for it.
    for (const char* text :
         {"", "2x", "2 (3)", "1 +", "(1", "1)", "'open", "1 $ 2", "a.", "a[1)", "1 ; 2", "1\n2", "\xff"})
        EXPECT_EQ(evaluate(text), "! Syntax error.") << text;
}

TEST_F(Expressions, SizeIsLimitedOnlyByNesting) {
    const int many = 100'000;
    const std::string tooDeep = "! The text is nested too deeply.";
    // Depth is what counts, not length: 100 nested calls work and so does a flat sum of 100,000
    // ones, while as many brackets, signs or member names must end in an error and not exhaust the
    // stack.
    expectFormulas({
        {QString("(").repeated(many) + "1" + QString(")").repeated(many), tooDeep},
        {QString("-").repeated(many) + "1", tooDeep},
        {"2^" + QString("-").repeated(many) + "1", tooDeep},
        {"a" + QString(".b").repeated(many), tooDeep},
        {QString("ABS(").repeated(100) + "1" + QString(")").repeated(100), "1"},
        {"0" + QString("+1").repeated(many), "100000"},
    });
}

TEST_F(Expressions, NumberFunctions) {
    // The first case tells the three roundings apart: -200 - 20 - 3 = -223. `ROUND` takes halves
    // away from zero, and gives 2.68 although the nearest double to 2.675 lies just below it.
    // `RGB` puts red in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
    expectFormulas({
        {"INT(-2.7) * 100 + CEILING(-2.7) * 10 + FLOOR(-2.7)", "-223"},
        {"ROUND(2.675, 2)", "2.68"},
        {"ROUND(-2.5)", "-3"},
        {"SIGN(-3) + MOD(-1, 5)", "3"},
        {"MIN(3, 1, 2) + MAX(3, 9)", "10"},
        {"LOG(EXP(2)) + LOG10(1000)", "5"},
        {"RTOD(ATN2(1, -1))", "135"},
        {"COS(DTOR(60))", "0.5"},
        {"RGB(1, 2, 3)", "197121"},
        {"RAND() # RAND()", ".T."},
    });
}

TEST_F(Expressions, TextFunctions) {
    // Counts and positions beyond the text give what is there or nothing, without an error. The
    // third argument of `AT` picks the occurrence: the second "a" of "banana" is at 4, and a
    // missing text gives 0, hence 40. `STR` pads to ten places by default and rounds 2.5 to 3.
    expectFormulas({
        {"PROPER('aB cd') + UPPER('e') + LOWER('F')", "'Ab CdEf'"},
        {"ALLTRIM(' a ') + LTRIM(' b ') + RTRIM(' c ')", "'ab  c'"},
        {"LEFT('abc', 2) + RIGHT('abc', 9) + LEFT('abc', -1)", "'ababc'"},
        {"SUBSTR('abcde', 2, 2) + SUBSTR('abcde', 4) + SUBSTR('abcde', 9)", "'bcde'"},
        {"AT('a', 'banana', 2) * 10 + AT('x', 'banana')", "40"},
        {"STRTRAN('a-b-c', '-', '+') + STRTRAN('a-b', '-')", "'a+b+cab'"},
        {"PADL('7', 3, '0') + PADR('abc', 2)", "'007ab'"},
        {"CHR(151) + STR(ASC('A'), 3)", "'— 65'"},
        {"STR(2.5) + STR(3.14159, 6, 2)", "'         3  3.14'"},
        {"VAL(' 12.5kg') + VAL('kg')", "12.5"},
        {"PADL('', 2E9)", "! A text holds at most 16000000 characters."},
    });
}

TEST_F(Expressions, DateAndValueFunctions) {
    // The 3723 seconds are 1 hour, 2 minutes and 3 seconds, so from noon the sum is 13 + 2 + 3 =
    // 18. `IIF` must leave the branch not chosen unevaluated, and `VARTYPE` must answer "U" for an
    // unknown name where other uses fail.
    expectFormulas({
        {"YEAR(DATE()) * 10000 + MONTH(DATETIME()) * 100 + DAY(DATE())", "20240301"},
        {"DOW(CTOD('03/01/2024'))", "6"},
        {"HOUR(DATETIME() + 3723) + MINUTE(DATETIME() + 3723) + SEC(DATETIME() + 3723)", "18"},
        {"DATE(2023, 2, 29)", "! There is no date with that year, month and day."},
        {"IIF(1 < 2, 'yes', 1 / 0)", "'yes'"},
        {"EMPTY(' ') and EMPTY(0) and EMPTY(CTOD('')) and not EMPTY(.NULL.) and ISNULL(.NULL.)", ".T."},
        {"VARTYPE(1) + VARTYPE('') + VARTYPE(.F.) + VARTYPE(DATE()) + VARTYPE(.NULL.) + VARTYPE(a.b)",
         "'NCLDXU'"},
    });
    // Variables passed with the call must also be seen by the text that `EVALUATE` runs, whatever
    // the case of their names.
    EXPECT_EQ(interpreter.evaluate("EVALUATE('x * 2')", {{"X", 4}}), Value(8));
}

} // namespace
} // namespace nb
