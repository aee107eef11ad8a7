/*
 * Builds formulas once and runs them repeatedly: on arguments through `number` and `value`, over a
 * column of inputs, and on a table's record; conditions that filter records are checked too.
 * Several tests change a variable, routine or array between runs of the same formula, so the order
 * of building, changing and running is itself what they check. The fixture adds a small table to
 * the interpreter and store of `LanguageTest`, both new for each test.
 */
#include "platform/script/formula.h"

#include "script/failure.h"
#include "script/language_fixture.h"

#include <cmath>

namespace nb {
namespace {

struct CellSchema : Schema {
    using Schema::Schema;
    NumberField amount{*this, "amount"};
    FlagField checked{*this, "checked"};
};
const CellSchema cellSchema{"Cells"};

// Records are numbered from 1: they hold 10, 20 and 30, and only record 2 is checked.
struct Formulas : LanguageTest {
    Formulas() {
        for (const double amount : {10, 20, 30})
            cells.append({{cellSchema.amount, amount}, {cellSchema.checked, amount == 20}});
    }

    // Initialised before the constructor's body runs, though declared below it, and after the base
    // class has built the store.
    Table& cells = store[cellSchema];
};

TEST_F(Formulas, ReadNamesAfreshAtEveryRun) {
    const Formula formula{interpreter, "x^2 + n * k", {"x", "N"}};
    // An unknown name does not stop the formula from being built; the error comes when it runs.
    EXPECT_EQ(failureOf([&] { formula.number({3, 2}); }), "Variable 'K' is not found.");
    interpreter.set("k", 10);
    // Arguments go by position and their names ignore case: 3^2 + 2 * 10 = 29.
    EXPECT_EQ(formula.number({3, 2}), 29);
    interpreter.set("k", 1);
    EXPECT_EQ(formula.value({-4, 1}), Value(17));

    const Formula sum{interpreter, "a + b", {"a", "b"}};
    EXPECT_EQ(sum.value({"x", "y"}), Value("xy"));
    // The sum is beyond the largest double, about 1.8e308, and both ways of running must report
    // that alike.
    EXPECT_EQ(failureOf([&] { sum.value({1e308, 1e308}); }), "Numeric overflow.");
    EXPECT_EQ(failureOf([&] { sum.number({1e308, 1e308}); }), "Numeric overflow.");
}

TEST_F(Formulas, AnInfinityInMidFormulaIsAnErrorEvenWhenTheEndIsFinite) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 / (x * x)", "Numeric overflow."},    {"atan(x * x) + 1", "Numeric overflow."},
        {"exp(-x * x)", "Numeric overflow."},    {"1 / (1 / (x - x))", "Division by zero."},
        {"(x * x) ^ 0", "Numeric overflow."},    {"atan(sqrt(x * x))", "Numeric overflow."},
        {"sin(x * x) * 0", "Numeric overflow."}, {"0 * exp(x)", "Numeric overflow."},
    };
    // At 1e200, `x * x` is already infinite. Plain floating point would go on to a finite end in
    // some of these, as 1 / infinity is 0 and infinity ^ 0 is 1, so looking at the final result
    // alone would miss the error.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const Formula formula{interpreter, each.text, {"x"}};
        EXPECT_EQ(failureOf([&] { formula.number({1e200}); }), each.message);
    }
}

TEST_F(Formulas, KeepEachOperandInItsPlaceWhateverTheOrderOfTheSteps) {
    // Each shape passes a result to the next step, or keeps it for a later one, on either side of an
    // operator that does not commute.
    const struct {
        const char* text;
        // Works the same sum in C++ with the same rounding, as the results are compared exactly.
        // Swapped operands show at once: at 0.5 the first formula is 1 - 3 = -2, and the other way
        // round it would be 2.
        double (*expected)(double);
    } cases[] = {
        {"1 - (x + 1) * 2", [](double x) { return 1 - (x + 1) * 2; }},
        {"(x + 1) - x * 2", [](double x) { return (x + 1) - x * 2; }},
        {"x * 2 - (x + 1)", [](double x) { return x * 2 - (x + 1); }},
        {"(x + 1) / (x - 3)", [](double x) { return (x + 1) / (x - 3); }},
        {"2 ^ (x + 1) - x ^ 2", [](double x) { return std::pow(2, x + 1) - x * x; }},
        {"(x + 4) % (x * x + 1)", [](double x) { return std::fmod(x + 4, x * x + 1); }},
        {"-(x - 5) * (x + 2)", [](double x) { return -(x - 5) * (x + 2); }},
        {"(x - 5) ^ 2 + 1", [](double x) { return (x - 5) * (x - 5) + 1; }},
        {"sqrt(x * x + 1) - sin(x) / 2", [](double x) { return std::sqrt(x * x + 1) - std::sin(x) / 2; }},
        {"(x - 1) * (x - 2) * (x - 3) + x", [](double x) { return (x - 1) * (x - 2) * (x - 3) + x; }},
        // A call's factor is worked out after the other, which changes no rounding.
        {"sin(x) * (x + 1) ^ 2 / cos(x) - 3",
         [](double x) { return std::sin(x) * ((x + 1) * (x + 1)) / std::cos(x) - 3; }},
        {"sqrt(x * x) % (x * x + 2) * 3 + exp(x) ^ x",
         [](double x) { return std::fmod(std::sqrt(x * x), x * x + 2) * 3 + std::pow(std::exp(x), x); }},
        // A call and the product that takes its result are one step, the call on either side.
        {"(x - 1) * sin(x) - cos(x) * sin(x) * 2",
         [](double x) { return (x - 1) * std::sin(x) - std::cos(x) * std::sin(x) * 2; }},
    };
    for (const auto& each : cases) {
        const Formula formula{interpreter, each.text, {"x"}};
        // These inputs keep the left side of each `%` positive, such as -2.25 + 4 = 1.75. For a
        // negative one `std::fmod` takes the sign of the dividend and the language that of the
        // divisor, so the two would differ.
        for (const double x : {0.5, -2.25, 7.0})
            EXPECT_EQ(formula.number({x}), each.expected(x)) << each.text << " at " << x;
    }
}

TEST_F(Formulas, ALongFormulaHandsItsValuesOnFromStepToStepAtAnyLength) {
    // Lengths around those at which the steps return to the loop that runs them: a value kept from the
    // first step is read at the end, and the running sum, or an infinity in it, goes on past each return.
    for (const int ones : {29, 30, 31, 32, 33, 63, 64, 65, 200}) {
        const QString sum = "(x" + QString(" + 1").repeated(ones) + ")";
        const Formula formula{interpreter, "x * x - " + sum + " * 2 + sqrt(x * x)", {"x"}};
        // The first division already fails, and the error must still be reported after all the
        // additions that follow.
        const Formula overflowing{interpreter, "1 / (x - x)" + QString(" + 1").repeated(ones), {"x"}};
        for (const double x : {0.5, -2.25}) {
            // Holds the running sum first and then the whole result: for 29 ones at 0.5 the sum is
            // 29.5, and the result 0.25 - 59 + 0.5 = -58.25.
            double expected = x;
            for (int one = 0; one < ones; ++one)
                expected += 1;
            expected = x * x - expected * 2 + std::sqrt(x * x);
            EXPECT_EQ(formula.number({x}), expected) << ones << " at " << x;
            EXPECT_EQ(formula.value({x}), Value(expected)) << ones << " at " << x;
            EXPECT_EQ(failureOf([&] { overflowing.number({x}); }), "Division by zero.") << ones;
        }
    }
}

TEST_F(Formulas, AColumnGivesEachRowItsOwnValueOrError) {
    const std::vector<double> xs{4, 0, -9, 2.5};
    const Formula plain{interpreter, "sqrt(x) + 1 / x", {"x"}};
    // Rows that fail do not stop the column from being built. Each error comes when its own row is
    // asked for, and the rows after it still have their values.
    const FormulaColumn column{plain, xs};
    EXPECT_EQ(column.number(0), 2.25);
    EXPECT_EQ(failureOf([&] { column.number(1); }), "Division by zero.");
    EXPECT_EQ(failureOf([&] { column.value(2); }), "The value is outside the domain of SQRT().");
    EXPECT_EQ(column.number(3), std::sqrt(2.5) + 1 / 2.5);

    // A long column is evaluated in blocks.
    std::vector<double> many(1000);
    for (std::size_t row = 0; row < many.size(); ++row)
        many[row] = static_cast<double>(row) / 8;
    const Formula square{interpreter, "x * x - 3 * x", {"x"}};
    const FormulaColumn squares{square, many};
    const Formula wave{interpreter, "x * sin(x) - 3", {"x"}};
    const FormulaColumn waves{wave, many};
    // Steps of 37 also reach the last row, as 27 * 37 = 999.
    for (std::size_t row = 0; row < many.size(); row += 37) {
        EXPECT_EQ(squares.number(row), many[row] * many[row] - 3 * many[row]) << row;
        EXPECT_EQ(waves.number(row), many[row] * std::sin(many[row]) - 3) << row;
    }

    // A variable is read at each row, and a value need not be a number.
    interpreter.set("k", 3);
    const Formula withName{interpreter, "x * k", {"x"}};
    const FormulaColumn scaled{withName, xs};
    // Set after the column was built, so the result must be 2.5 * 5 and not 2.5 * 3.
    interpreter.set("k", 5);
    EXPECT_EQ(scaled.number(3), 12.5);
    const Formula texts{interpreter, "IIF(x > 1, 'big', x)", {"x"}};
    const FormulaColumn mixed{texts, xs};
    EXPECT_EQ(mixed.value(0), Value("big"));
    EXPECT_EQ(mixed.value(2), Value(-9));
}

TEST_F(Formulas, FollowLaterDefinitionsOfAName) {
    const Formula root{interpreter, "sqrt(x) + 1", {"x"}};
    EXPECT_EQ(root.number({16}), 5);
    EXPECT_EQ(root.value({16}), Value(5));
    // Adding a routine under a name already in use, whatever its case, replaces the earlier one,
    // also for a formula built before: -16 + 1 = -15.
    interpreter.routines().category("Test").add(
        "Sqrt(x)", [](double x) { return -x; }, "");
    EXPECT_EQ(root.number({16}), -15);
    EXPECT_EQ(root.value({16}), Value(-15));
    // A function defined by a script goes before a routine of the same name, so the root is now 0.
    interpreter.run("FUNCTION sqrt(x)\nRETURN 0\nENDFUNC");
    EXPECT_EQ(root.number({16}), 1);
    EXPECT_EQ(root.value({16}), Value(1));
}

TEST_F(Formulas, FollowAReplacedArithmeticRoutineAndANameThatStopsHoldingAnArray) {
    const Formula root{interpreter, "sqrt(x) * 2", {"x"}};
    EXPECT_EQ(root.number({16}), 8);
    constexpr auto half = [](double x) { return x / 2; };
    // The `+` turns the lambda into a plain function pointer. Both `call` and `arithmetic` get the
    // same function, and the result becomes 16 / 2 * 2 = 16 in place of 4 * 2 = 8.
    interpreter.routines().add({.call = Callable("Sqrt(x)", +half), .category = "Test", .arithmetic = +half});
    EXPECT_EQ(root.number({16}), 16);
    // While an array has the name, `sqrt(16)` means its element 16, which is within the 20, and
    // not a call. Releasing the array brings back the replaced routine.
    interpreter.run("DIMENSION sqrt(20)");
    EXPECT_THROW(root.number({16}), Error);
    interpreter.run("RELEASE sqrt");
    EXPECT_EQ(root.number({16}), 16);
}

TEST_F(Formulas, LookNamesUpInOrder) {
    store.select(&cells);
    EXPECT_EQ(evaluate("amount"), "10");
    // A variable goes before a field of the selected table, so the sum is 1 + 10; the table's name
    // in front still reaches the field.
    interpreter.set("amount", 1);
    EXPECT_EQ(evaluate("amount + Cells.amount"), "11");
    // The fields of a bound record go before variables, giving 30 + 30, and in the next line an
    // argument goes before both.
    EXPECT_EQ(Formula(interpreter, "amount + Cells.amount").numberOn(cells[3]), 60);
    EXPECT_EQ(Formula(interpreter, "amount * 1", {"amount"}).numberOn(cells[3], {5}), 5);
}

TEST_F(Formulas, ABoundRecordStaysBoundAndIsReadLive) {
    store.select(&cells);
    interpreter.run("FUNCTION change()\nGOTO(2)\nCells.amount = 21\nGOTO(3)\nRETURN 0\nENDFUNC");
    // Operands are read from left to right: 20 before the call, 0 from it, 21 after it, and record
    // number 2, in all 43. The call leaves the table at record 3, but the formula stays on the
    // record it was given.
    EXPECT_EQ(Formula(interpreter, "amount + change() + amount + RECNO()").numberOn(cells[2]), 43);
    EXPECT_EQ(evaluate("RECNO()"), "3");
}

TEST_F(Formulas, ScriptsWorkOnTheSelectedTable) {
    EXPECT_EQ(run("GOTO(1)"), "! No table is selected.");
    store.select(&cells);
    // The new record is the fourth and becomes the current one, so its amount is 4 + 4.
    EXPECT_EQ(run("APPENDBLANK()\nCells.amount = RECCOUNT() + RECNO()\nRETURN amount"), "8");
    EXPECT_EQ(evaluate("Cells.other"), "! Variable 'OTHER' is not found.");
}

TEST_F(Formulas, ConditionsTakeForAndTo) {
    // Joins the numbers of the records that pass, so "13" means records 1 and 3.
    const auto matches = [this](const RecordFilter& filter) {
        std::string numbers;
        for (const Record record : cells)
            numbers += filter(record) ? std::to_string(record.number()) : "";
        return numbers;
    };
    const Condition unchecked{interpreter, "For ! Checked TO nresult"};
    EXPECT_EQ(matches(unchecked), "13");
    EXPECT_EQ(unchecked.target(), "nresult");
    EXPECT_EQ(matches(Condition(interpreter, "amount > 10 .AND. RECNO() # 3")), "2");
    // With no condition before `TO`, every record passes. A `TO` with no name after it is an
    // error.
    EXPECT_EQ(matches(Condition(interpreter, " TO n")), "123");
    EXPECT_EQ(failureOf([&] { Condition(interpreter, "For checked TO"); }), "Syntax error.");
}

} // namespace
} // namespace nb
