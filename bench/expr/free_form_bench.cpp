#include "expr/freeform/freeform_tables.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"

using namespace nb;
using namespace nb::bench;

namespace {

/// A history of that many lines, stored before the calculator opens.
void fillHistory(test::TestProgram& app, int lines) {
    QString text;
    for (int line = lines; line >= 1; --line)
        text += QString("%1]  %1*2 = %2\r").arg(line).arg(line * 2);
    app.context().store[expr::calcHistoryTable].first().set(expr::calcHistoryTable.text, text);
    app.run("DOFORM(\"freeformcalc\")");
}

double secondsToCompute(int lines) {
    test::TestProgram app;
    fillHistory(app, lines);
    return seconds([&] { app.run("oFFcalc.Text1.Value = \"2+2\"\noFFcalc.DoCompute(.T., .F.)"); });
}

double secondsToRead(int lines) {
    test::TestProgram app;
    fillHistory(app, lines);
    return seconds([&] { app.evaluate(QString("lx(%1)").arg(lines / 2)); });
}

} // namespace

RATIO_BENCHMARK(FreeFormHistory) {
    reportRatio("computing a line with 10,000 history lines against 1,000", 12, secondsToCompute(10'000),
                secondsToCompute(1'000));
    reportRatio("lx with 10,000 history lines against 1,000", 12, secondsToRead(10'000),
                secondsToRead(1'000));
}
