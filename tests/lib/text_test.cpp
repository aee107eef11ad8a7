/*
 * Checks the text functions of the library: number formatting, quoting, tooltips, identifier
 * proposals and comma-separated lists. Most cases compare whole strings, so blanks, carriage
 * returns and trailing commas count. The later tests also rely on state: a preset answer to a
 * prompt, an array that survives from one formula to the next, and a window object published to
 * the interpreter.
 */
#include "library_fixture.h"

#include "platform/script/script_object.h"

namespace nb::lib {
namespace {

TEST_F(Library, FormatsNumbersForDisplay) {
    // 999.5 rounds to 1000 without a comma, because the value before rounding is below 1000. The
    // mantissa of 99.9999999999 rounds up to 10, so the exponent has to rise as well.
    expectTexts({
        {"FormatNumber(1234567.891, .T., 2)", "1,234,567.89"},
        {"FormatNumber(-1234.5, .T., 0)", "-1,235"},
        {"FormatNumber(1234.5, .F., '3')", "1234.500"},
        {"FormatNumber(999.5, .T., 0)", "1000"},
        {"FormatNumber(-1500, .T., 2, .T.)", "$-1,500.00"},
        {"FormatNumber(1234567, .T., 13, .T.)", "1.23456700E+06"},
        {"FormatNumber('$12.50')", "12.50"},
        {"FormatNumber(.F., .F., 2)", "0.00"},
        {"FormatAsInCalc('2 * 600', 2, ' km')", "1,200.00 km"},
        {"FormatAsInCalc(5, 0, ' 3 ', .T., .T.)", "Mem 3: 5"},
        {"FormatAsInCalc(5, 0, 'x = ', .T.)", "x = 5"},
        {"ConvertToEFormat(0)", "0.0000000000E+00"},
        {"ConvertToEFormat(99.9999999999)", "1.00000000E+02"},
    });
    expectErrors({"FormatNumber(1, .T.)", "cInQuotes(5)", "nIntToStr('5')"});
}

TEST_F(Library, WritesPlainNumbers) {
    // 2.675 is stored slightly below its decimal value, yet has to round to 2.68. StripCommas
    // trims the outer blanks and RemoveCommas keeps them, hence the blanks around 20.
    expectTexts({
        {"nvaltostr(1E25)", "10000000000000000000000000"},
        {"nvaltostrd(2.675, '2.9')", "2.68"},
        {"nIntToStr(1234567.5)", "1234568"},
        {"INTSTR(-3.7)", "-3"},
        {"cConvTrim(2.5, 4, .T.)", "\"3\""},
        {"nIntToStrl(-1234567, .T.)", "-1,234,567"},
        {"nIntToStrl(2.5) + nIntToStrl(2, 1)", ""},
        {"AddCommas('-123456')", "-123,456"},
        {"AddCommas('1234.5')", "123,4.5"},
        {"CommaFormat('-1234567.8912')", "-1,234,567.8912"},
        {"StripCommas(' 1,000 ') + RemoveCommas(' 2,0 ')", "1000 20 "},
    });
    expectExactly({{"INTVAL('12.9D')", 12}, {"INTVAL(-3.7)", -3}});
}

TEST_F(Library, BuildsPhrases) {
    // A lone quote mark is kept, not taken as a pair. The text %2 looks like a placeholder and
    // must come through unchanged, so inserted text can't be scanned for markers again.
    expectTexts({
        {"cInQuotes('  abc ')", "\"abc\" "},
        {"cInSingleQuotes(' a') + cInParenthesis(' b') + cAddBrackets(' c')", "' a'( b)[c]"},
        {"cremovequotes(\"'a\" + '\"')", "a"},
        {"cremovequotes('\"')", "\""},
        {"cToolTip('a', 'b')", "a\r -- Or --\rb"},
        {"cToolTipx('%2', 'b')", "Click for %2\r - Or -\rRight-click for b"},
        {"cDispDateTimeSec('2024-03-05T14:07:09')", "03/05/2024::14:07:09"},
        {"cGetQuarter(1, 2024) + cGetQuarter(2, .F.)", "Q1 2024Q2"},
    });
}

TEST_F(Library, ProposesIdentifiers) {
    // Three letters come back as they are, a single one is padded with X, and longer names give
    // three proposals. Blanks inside a name are dropped, and proposals may repeat, as RHM does.
    expectTexts({
        {"cCreateThreeLetterID('A')", "XAX"},
        {"cCreateThreeLetterID('Rye')", "Rye"},
        {"cCreateThreeLetterID('Denver')", "DEN,DVR,DNR"},
        {"cCreateThreeLetterID('Chicago')", "CHI,CIG,CHG"},
        {"cCreateThreeLetterID('Nashville')", "NAS,NHE,NSE"},
        {"cCreateThreeLetterID('Rhythm')", "RHY,RHM,RHM"},
        {"cCreateThreeLetterID('El Paso')", "ELP,ELS,ESO"},
        {"cCreateThreeLetterID('Reno')", "REN,RNO,REO"},
        {"cCreateThreeLetterID('Maui')", "MAU,MAI,MUI"},
        {"cCreateThreeLetterID('    ')", "XXX,XXX,XXX"},
    });
}

TEST_F(Library, CleansLists) {
    // A leading comma stays while doubled and trailing ones go. cRTZ cuts zeros from any text, so
    // 100 becomes 1; cRemoveTrailingZeros touches only digits after a point and keeps the point,
    // giving "3.".
    expectTexts({
        {"cRemoveSpaces('1, 2, 3,')", "1,2,3"},
        {"cEliminateNonNumbers(',1,,2, -3.5,')", ",1,2,35"},
        {"cPutValuesInQuotes('1,2,')", "\"1\",\"2\""},
        {"cPutValuesInQuotes('')", "\"\""},
        {"cRTZ('100')", "1"},
        {"cRemoveTrailingZeros('100, 2.50, 3.000, 1.5E+10, 1234567890.1234567')",
         "100,2.5,3.,1.5E+10,1234567890.1234567"},
    });
    expectTrue(
        {"lIsNumber(' 1.5')", "!lIsNumber('-1')", "lisCharMatch('B', 'abc')", "!lisCharMatch('', 'a')"});

    // Must be set before the call, because the prompt returns at once with this text.
    answer = "4, x5";
    expectTexts({{"cGetValueList()", "4,5"}});
    EXPECT_EQ(shown, QStringList{"Input Values|Comma separated values:"});
}

TEST_F(Library, ANumberListOverwritesOnlyItsOwnElements) {
    // The rows share one array and depend on their order. The first list stores 4, 0 and 7; the
    // list '5' then replaces element 1 alone, so element 3 still holds 7. Eleven values show that
    // the array grows.
    expectExactly({
        {"cNumListToArray('4,,7.9,')", 3},
        {"nnumlist(2)", 0},
        {"cNumListToArray('5')", 1},
        {"nnumlist(1)", 5},
        {"nnumlist(3)", 7},
        {"cNumListToArray('1,2,3,4,5,6,7,8,9,10,11')", 11},
        {"nnumlist(11)", 11},
    });
}

TEST_F(Library, ReleasesOnlyAWindowThatIsThere) {
    // Declared ahead of the window because the window's method refers to it.
    int releases = 0;
    auto window = std::make_unique<ScriptObject>();
    window->addMethod("Release", [&releases] { ++releases; });
    script.publish("oWindow", *window);
    expectTrue({"VartypeIsObject(oWindow)", "ReleaseForm(oWindow)", "ReleaseForm(5)"});
    // Destroying the object leaves the published name behind, which must then no longer count as
    // an object. ReleaseForm still returns true, and the count stays at 1.
    window.reset();
    expectTrue({"!VartypeIsObject(oWindow)", "ReleaseForm(oWindow)"});
    EXPECT_EQ(releases, 1);
}

} // namespace
} // namespace nb::lib
