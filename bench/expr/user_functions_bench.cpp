#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"
#include "tools/udf_table.h"

using namespace nb;
using namespace nb::bench;

namespace {

constexpr int passes = 2'000;
/// Each loop takes about a millisecond, so many rounds cost little and steady the shortest times.
constexpr int rounds = 21;
const QString formula = "SIN(x)^2 + COS(x)^2 + SQRT(ABS(x)) * 3 - x / 7";

/// A script loop that adds up `call` over `passes` values of i.
QString loopOf(const QString& call) {
    return QString("LOCAL i, s\ns = 0\nFOR i = 1 TO %1\n    s = s + %2\nENDFOR\nRETURN s")
        .arg(passes)
        .arg(call);
}

} // namespace

RATIO_BENCHMARK(UserFunctionLoop) {
    test::TestProgram app;
    app.context().store[tools::udfTable][1].set(
        {{tools::udfTable.defined, true}, {tools::udfTable.formula, formula}});
    const QString throughSlot = loopOf("UDFX(1, i)");
    const QString inPlace = loopOf(QString(formula).replace("x", "i"));
    reportRatio("UDFX in a loop against the same formula written out (compiled once)", 4,
                {[&] { app.run(throughSlot); }}, {[&] { app.run(inPlace); }}, rounds);
}
