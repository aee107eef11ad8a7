#include "platform/desktop/clock.h"
#include "platform/desktop/random.h"
#include "platform/script/formula.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "ratio.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <limits>
#include <utility>

using namespace nb;
using namespace nb::bench;

namespace {

constexpr const char* text = "sin(x)*x^2+3*x-sqrt(x+1)";
constexpr int valueCount = 1'000'000;

struct PointSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "x"};
};

double xOf(int number) {
    return number * 1e-4;
}

/// How many times each pair of measurements takes turns.
constexpr int rounds = 11;

template <class Function>
double secondsForAll(const Function& valueAt) {
    return seconds(
        [&] {
            double total = 0;
            for (int number = 1; number <= valueCount; ++number)
                total += valueAt(number);
            benchmark::DoNotOptimize(total);
        },
        {}, 1);
}

/// The shortest times of two measurements in rounds in which they take turns, so that a change in the
/// machine's speed or load falls on both alike.
template <class First, class Second>
std::pair<double, double> shortestInTurns(const First& first, const Second& second) {
    std::pair<double, double> shortest{std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::max()};
    for (int round = 0; round < rounds; ++round) {
        shortest.first = std::min(shortest.first, first());
        shortest.second = std::min(shortest.second, second());
    }
    return shortest;
}

double muparserSeconds() {
    double x = 0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(text);
    return secondsForAll([&](int number) {
        x = xOf(number);
        return parser.Eval();
    });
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
    for (int number = 1; number <= valueCount; ++number)
        points.append({{schema.x, xOf(number)}});
    const Formula ofName{interpreter, text, {"x"}};
    const Formula ofField{interpreter, text};
    const auto valueOfName = [&](int number) { return ofName.number({xOf(number)}); };
    const auto valueOfField = [&](int number) { return ofField.numberOn({points, number}); };

    const auto [nameSeconds, parserSeconds] =
        shortestInTurns([&] { return secondsForAll(valueOfName); }, muparserSeconds);
    reportRatio("a formula of x against muparser", 0.95, nameSeconds, parserSeconds);
    const auto [fieldSeconds, againstSeconds] = shortestInTurns([&] { return secondsForAll(valueOfField); },
                                                                [&] { return secondsForAll(valueOfName); });
    reportRatio("a formula of a field against one of x", 2, fieldSeconds, againstSeconds);
}
