/*
 * Evaluates one formula a million times in three ways: with x passed as an argument, with x read
 * from a table's field, and through muParser. All three see the same values of x, so the ratios
 * compare only the ways of evaluating.
 */
#include "platform/desktop/clock.h"
#include "platform/desktop/random.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "ratio.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <muParser.h>

using namespace nb;
using namespace nb::bench;

namespace {

constexpr const char* text = "sin(x)*x^2+3*x-sqrt(x+1)";
constexpr int valueCount = 1'000'000;

struct PointSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "x"};
};

// Numbers 1 to 1,000,000 map to 0.0001 to 100, so the root of x + 1 is always real.
double xOf(int number) {
    return number * 1e-4;
}

/// How many times the two measurements of a ratio take turns.
constexpr int rounds = 11;

// Taking the callable's own type spares a std::function call for each value, and the sum keeps the
// results in use.
template <class Function>
void evaluateAll(const Function& valueAt) {
    double total = 0;
    for (int number = 1; number <= valueCount; ++number)
        total += valueAt(number);
    benchmark::DoNotOptimize(total);
}

} // namespace

RATIO_BENCHMARK(Formulas) {
    const QTemporaryDir folder;
    Store store{folder.path()};
    Clock clock;
    Random random;
    Interpreter interpreter{store, clock, random};

    const PointSchema schema{"Points"};
    Table& points = store[schema];
    // Appending in order gives record n the value xOf(n), the same that the other two ways
    // compute.
    for (int number = 1; number <= valueCount; ++number)
        points.append({{schema.x, xOf(number)}});
    const Formula ofName{interpreter, text, {"x"}};
    const Formula ofField{interpreter, text};
    const auto valueOfName = [&](int number) { return ofName.number({xOf(number)}); };
    const auto valueOfField = [&](int number) { return ofField.numberOn({points, number}); };

    // The parser keeps the address of this variable, so each evaluation assigns x first and then
    // calls Eval.
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(text);
    const auto valueOfParser = [&](int number) {
        x = xOf(number);
        return parser.Eval();
    };

    const Timed byName{[&] { evaluateAll(valueOfName); }};
    reportRatio("a formula of x against muparser", 0.75, byName, {[&] { evaluateAll(valueOfParser); }},
                rounds);
    reportRatio("a formula of a field against one of x", 2, {[&] { evaluateAll(valueOfField); }}, byName,
                rounds);
}
