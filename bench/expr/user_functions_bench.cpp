#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"
#include "tools/udf_table.h"

using namespace nb;
using namespace nb::bench;

namespace {

constexpr int passes = 2'000;
const QString formula = "SIN(x)^2 + COS(x)^2 + SQRT(ABS(x)) * 3 - x / 7";

/// A script loop that calls the formula `passes` times, written out in place or through slot 1.
double secondsForLoop(test::TestProgram& app, const QString& call) {
    const QString script =
        QString("LOCAL i, s\ns = 0\nFOR i = 1 TO %1\n    s = s + %2\nENDFOR\nRETURN s").arg(passes).arg(call);
    return seconds([&] { app.run(script); });
}

} // namespace

RATIO_BENCHMARK(UserFunctionLoop) {
    test::TestProgram app;
    app.context().store[tools::udfTable][1].set(
        {{tools::udfTable.defined, true}, {tools::udfTable.formula, formula}});
    const double inPlace = secondsForLoop(app, QString(formula).replace("x", "i"));
    const double throughSlot = secondsForLoop(app, "UDFX(1, i)");
    reportRatio("UDFX in a loop against the same formula written out (compiled once)", 4, throughSlot,
                inPlace);
}
