/*
 * Runs scripts and compares the printed result, or the error message after an exclamation mark,
 * with the expected text. One interpreter serves a whole test, so globals, arrays and functions
 * made by one case are there for the next, and the order of cases matters. Other tests work from
 * the C++ side, with a poll hook, published objects and exposed variables.
 */
#include "platform/script/script_object.h"
#include "script/language_fixture.h"

namespace nb {
namespace {

using Statements = LanguageTest;

TEST_F(Statements, BranchesAndLoops) {
    // The loop down from 9 adds 9, 7, 3 and 1, skipping 5, which makes 20. Steps of 0.1 up to 0.3
    // must make 4 passes, although adding 0.1 three times in binary slightly exceeds 0.3. A loop
    // that never runs still sets its variable to the start. Keywords also serve as variable names.
    expectScripts({
        {"", ".T."},
        {"* remark ;\rIF .F.\rRETURN 1\rELSEIF .T.\rRETURN 2\rELSE\rRETURN 3\rENDIF", "2"},
        {"t = 0\nFOR i = 9 TO 1 STEP -2\nIF i = 5\nLOOP\nENDIF\nt = t + i\nENDFOR\nRETURN t", "20"},
        {"t = 0\nFOR x = 0 TO 0.3 STEP 0.1\nt = t + 1\nENDFOR\nRETURN t", "4"},
        {"FOR i = 2 TO 1\nRETURN 'ran'\nENDFOR\nRETURN i", "2"},
        {"n = 0\nDO WHILE n < 3\nDO WHILE .T.\nEXIT\nENDDO\nn = n + 1\nENDDO\nRETURN n", "3"},
        {"loop = 1\nto = 2\nFOR step = loop TO to STEP loop\nENDFOR\nRETURN step", "3"},
        {"FOR i = 1 TO 2 STEP 0\nENDFOR", "! The step of a FOR loop cannot be 0."},
    });
}

TEST_F(Statements, FunctionsOutliveTheirScriptAndKeepTheirNamesPrivate) {
    // Fact(5) + n is 120 + 1, as the parameter n leaves the outer n at 1. In second, the left-out
    // b is false; made is not declared LOCAL, so it outlives the call, while the local n does not
    // touch the global one.
    expectScripts({
        {"n = 1\nRETURN Fact(5) + n\nFUNCTION fact(n)\nRETURN IIF(n < 2, 1, n * fact(n - 1))\nENDFUNC",
         "121"},
        {"RETURN FACT(3)", "6"},
        {"FUNCTION second(a, b)\nLOCAL n\nn = b\nmade = n\nENDFUNC\nRETURN second(1) and ! made and n = 1",
         ".T."},
        {"second(1, 2, 3)", "! Too many arguments for second(), which takes 2."},
        {"LOCAL k\nk = 7\nRETURN EVALUATE('k')", "7"},
        {"RELEASE n, made\nRETURN VARTYPE(n) + VARTYPE(k)", "'UU'"},
    });
    EXPECT_EQ(interpreter.call("fact", {4}), Value(24));
}

TEST_F(Statements, Arrays) {
    // Elements are stored row by row: p(2, 1) of a 3 by 2 array is element (2 - 1) * 2 + 1 = 3, so
    // the sum is 5 + 6 + 2 = 13. The function resizes the caller's own array, and its old elements
    // keep their values, giving 1 + 5 = 6.
    expectScripts({
        {"DIMENSION p(3, 2), q[2]\np(2, 1) = 5\nRETURN p[3] + ALEN(p) + ALEN(p, 2)", "13"},
        {"FUNCTION grow(a)\nDIMENSION a(4, 2)\na(4, 2) = 1\nENDFUNC\ngrow(p)\nRETURN p(8) + p(2, 1)", "6"},
        {"sin = 0\nRETURN sin(sin)", "0"},
        {"q(3) = 1", "! The index 3 is outside the range 1 to 2."},
        {"q(1) = q", "! An element of an array cannot hold an array."},
        {"DIMENSION a(1E12)", "! An array holds from 1 to 2000000 elements."},
    });
}

TEST_F(Statements, AScriptRunsUpToWhatIsMalformed) {
    for (const char* rest :
         {"1 +", "a = 'open", "a", "ENDIF", "EXIT", "IF .T.\na = 9", "IF 1 +\na = 9\nENDIF",
          "FOR a = 9\nENDFOR", "FUNCTION (\nENDFUNC", "DIMENSION a", "DO WHILE .T.\nENDFOR"}) {
        // Otherwise a 1 left by the previous round could pass for the result of this one.
        interpreter.release("a");
        EXPECT_EQ(run(QString("a = 1\n%1\na = 2").arg(rest)), "! Syntax error.") << rest;
        EXPECT_EQ(evaluate("a"), "1") << rest;
    }
    // The body of a branch not taken may be malformed or call what does not exist, as it is only
    // skipped.
    EXPECT_EQ(run("IF .F.\n)(\nmissing()\nENDIF\nRETURN 3"), "3");
}

TEST_F(Statements, ErrorsCarryTheirDetail) {
    const auto detailOf = [this](const QString& script) {
        try {
            interpreter.run(script);
        } catch (const Error& error) {
            return error.detail().toStdString();
        }
        // Reached when the script raises no error; the empty text then fails the comparison.
        return std::string();
    };
    EXPECT_EQ(detailOf("a = 1 + ;\r\n 2\r\n\r\nb = (a"), "line 4: expected ')'");
    EXPECT_EQ(detailOf("a = nosuch"), "nosuch");
}

TEST_F(Statements, RunawaysEndInErrors) {
    // This recursion passes through C++ and a new run each time, so the depth must be counted
    // across nested runs.
    interpreter.routines().category("Test").add(
        "Again()", [this] { interpreter.run("Again()"); }, "");
    const std::string tooDeep = "! The recursion is too deep.";
    // A depth of 200 must still work. Doubling t reaches 8388608 characters, and the next doubling
    // would pass 16000000, so t keeps that length, which the following case needs to exceed the
    // limit of a formula.
    expectScripts({
        {"FUNCTION f(n)\nRETURN f(n + 1)\nENDFUNC\nf(1)", tooDeep},
        {"t = 'EVALUATE(t)'\nEVALUATE(t)", tooDeep},
        {"Again()", tooDeep},
        {"FUNCTION down(n)\nRETURN IIF(n = 0, 0, 1 + down(n - 1))\nENDFUNC\nRETURN down(200)", "200"},
        {"t = 'a'\nDO WHILE .T.\nt = t + t\nENDDO", "! A text holds at most 16000000 characters."},
        {"EVALUATE(t)", "! A formula or script holds at most 1000000 characters."},
        {QString("IF .T.\n").repeated(100'000), "! The text is nested too deeply."},
    });
}

TEST_F(Statements, ThePollHookStopsAnEndlessLoop) {
    int polls = 0;
    int endings = 0;
    const auto poll = [&] {
        if (++polls > 50)
            throw Error("Stopped.");
    };
    interpreter.setPollHook(poll, [&] { ++endings; });

    // Fifty polls pass and the 51st throws, so n stops at 50, one poll for each pass. The short
    // second script is not polled, or it would be stopped too.
    expectScripts({{"n = 0\nDO WHILE .T.\nn = n + 1\nENDDO", "! Stopped."}, {"RETURN n", "50"}});
    EXPECT_EQ(endings, 1);
}

TEST_F(Statements, ReachMembersToAnyDepthUntilTheObjectHasGone) {
    auto window = std::make_unique<ScriptObject>();
    ScriptObject key;
    int clicks = 0;
    std::map<int, Value> stack;
    key.addMethod("Click()", [&] { ++clicks; });
    key.addValue("Caption", "");
    window->addChild("T", key);
    window->addIndexed(
        "Stack(row, column)", [&](int row, int column) { return stack[10 * row + column]; },
        [&](int row, int column, const Value& value) { stack[10 * row + column] = value; });
    interpreter.publish("oWin", *window);

    // A method is called with or without parentheses, so two clicks are counted. The array element
    // refers to the same object as oWin, and a member that does not exist has the type U.
    expectScripts({
        {"oWin.T.Click()\nowin.t.click\noWin.T.Caption = 'Sum'\nRETURN oWin.T.Caption", "'Sum'"},
        {"DIMENSION all(2)\nall(1) = oWin\nall(1).Stack[1, 2] = 7\nRETURN oWin.Stack(1, 2)", "7"},
        {"RETURN VARTYPE(oWin) + VARTYPE(oWin.T.Caption) + VARTYPE(oWin.Other)", "'OCU'"},
    });
    EXPECT_EQ(clicks, 2);

    // The element in the array outlives the window: using it is now an error, and by itself it
    // reads as null.
    window.reset();
    expectScripts({
        {"all(1).T.Click()", "! The window or object has been closed."},
        {"RETURN ISNULL(all(1))", ".T."},
    });
    EXPECT_EQ(interpreter.findObject("oWin"), nullptr);
}

TEST_F(Statements, ExposedVariablesAreLive) {
    double level = 1;
    interpreter.expose(
        "level", [&] { return level; }, [&](const Value& value) { level = value.number(); });
    EXPECT_EQ(run("level = level * 2 + 1\nRETURN level"), "3");
    EXPECT_EQ(level, 3);
}

} // namespace
} // namespace nb
