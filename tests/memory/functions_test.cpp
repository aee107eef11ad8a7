/*
 * Checks the arithmetic between the calculator's value and the memory: key functions on one cell,
 * global codes on a group of cells, mathematical functions on a domain, and scripts run cell by
 * cell. They share a rule: a result that cannot be computed leaves the old value standing, though
 * a script also stops with an error.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/cell_functions.h"
#include "memory/operations/check_marks.h"
#include "memory/operations/global_functions.h"
#include "memory/operations/key_functions.h"
#include "platform/core/error.h"
#include "platform/desktop/clock.h"
#include "platform/desktop/random.h"
#include "platform/script/interpreter.h"
#include "platform/script/script.h"

namespace nb::memory {

TEST_F(MemoryTest, KeyFunctionsCombineLevelAndCell) {
    struct Case {
        const char* code;
        double level, cell, newLevel, newCell;
    };
    // Codes with an m put the result in the cell, the others in the level. The place of the m
    // gives the order: "-m" is 10 - 4 = 6, "m-" is 4 - 10 = -6. Division by zero and a product
    // beyond the range of a double change neither side.
    const Case cases[] = {
        {"+", 10, 4, 14, 4},    {"-", 10, 4, 6, 4},
        {"*", 10, 4, 40, 4},    {"/", 10, 4, 2.5, 4},
        {"<>", 10, 4, 4, 10},   {"+m", 10, 4, 10, 14},
        {"-m", 10, 4, 10, 6},   {"*m", 10, 4, 10, 40},
        {"/m", 10, 4, 10, 2.5}, {"m-", 10, 4, 10, -6},
        {"m/", 10, 4, 10, 0.4}, {"/", 10, 0, 10, 0},
        {"m/", 0, 4, 0, 4},     {"*m", 1e200, 1e200, 1e200, 1e200},
    };
    for (const Case& test : cases) {
        calculator.place(test.level);
        hold({test.cell});
        applyKeyFunction(memory, *findKeyFunction(test.code), 1);
        EXPECT_EQ(calculator.value(), test.newLevel) << test.code;
        EXPECT_EQ(memory.value(1), test.newCell) << test.code;
    }
}

TEST_F(MemoryTest, TimesKeepTheirFractionsOfMinutes) {
    calculator.setMode(calc::NumberMode::Time);
    hold({4});
    calculator.place(90);
    applyKeyFunction(memory, *findKeyFunction("/"), 1);
    // 90 / 4 must not be rounded to whole minutes.
    EXPECT_EQ(calculator.value(), 22.5);
}

TEST_F(MemoryTest, GlobalCodesPickTheirGroup) {
    const std::pair<const char*, Values> cases[] = {
        {"+ All  >", {12, 2, 8, 2, 2, 2, 2, 2, 6}},     {"/ NZ  >", {5, 0, 3, 0, 0, 0, 0, 0, 2}},
        {"- Z  >", {10, -2, 6, -2, -2, -2, -2, -2, 4}}, {"- Chk >", {8, 0, 6, 0, 0, 0, 0, 0, 4}},
        {"* Uchk >", {10, 0, 12, 0, 0, 0, 0, 0, 8}},    {"* MS >", {20, 0, 6, 0, 0, 0, 0, 0, 8}},
    };
    calculator.place(2);
    // Set once before the loop, so the Chk and Uchk cases rely on hold() keeping the mark on cell
    // 1.
    setChecked(memory, 1, true);
    for (const auto& [code, expected] : cases) {
        hold({10, 0, 6, 0, 0, 0, 0, 0, 4});
        // The nine cells are displayed as 4 to 9, then 1 and 2. Cell 3 is left out, which is why
        // "* MS >" keeps its 6.
        memory.showFrom(4);
        applyGlobalCode(memory, code);
        EXPECT_EQ(values(), expected) << code;
    }

    // The last case left 20 in cell 1, and dividing by zero keeps it.
    calculator.place(0);
    applyGlobalCode(memory, "/ All  >");
    EXPECT_EQ(memory.value(1), 20);
}

TEST_F(MemoryTest, ACellFunctionLeavesValuesOutsideItsRange) {
    const Routines routines;
    hold({-4, 9, 90});
    // Only cell 3 changes here, from 90 to sin 90 = 1. With the domain All, the root then reaches
    // the other cells but skips -4.
    applyToDomain(memory, cellFunction("Sin", calc::AngleUnit::Degrees, routines), 3);
    memory.setDomain(Domain::All);
    applyToDomain(memory, cellFunction("Sqrt", calc::AngleUnit::Degrees, routines), 3);
    EXPECT_EQ(values(), (Values{-4, 3, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(text(2), "3.00");
    EXPECT_EQ(backupCount(), 2);
}

TEST_F(MemoryTest, AScriptKeepsItsPlaceAndWhatItDidBeforeAnError) {
    Clock clock;
    Random random;
    Interpreter interpreter(store, clock, random);
    interpreter.expose(
        "result", [&] { return memory.scriptResult; },
        [&](const Value& value) { memory.scriptResult = value; });

    hold({1, 4, 0, 5});
    // GOTO(8) moves the script off its cell, yet cell 2 must still be next and receive 1 / 4. The
    // zero in cell 3 then raises the error, so the 5 in cell 4 is never reached.
    const Script reciprocal(interpreter, "result = 1 / Calc.memoryn\nGOTO(8)");
    EXPECT_THROW(runScriptOnCells(memory, reciprocal, {}), Error);
    EXPECT_EQ(values(), (Values{1, 0.25, 0, 5, 0, 0, 0, 0}));
    EXPECT_EQ(text(2), "0.25");
}

} // namespace nb::memory
