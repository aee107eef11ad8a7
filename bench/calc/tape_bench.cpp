#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>

namespace nb::bench {
namespace {

/// Few enough to leave a short tape short: a sum of ones writes three lines a round.
constexpr int rounds = 10;

struct View {
    const char* name;
    const char* preparation;
};

double secondsForKeys(int lines, const View& view) {
    test::TestProgram program;
    const auto perform = [&](const QString& script) {
        program.run(script);
        QCoreApplication::processEvents();
    };
    const auto fillTape = [&] {
        program.run("oCalc.Check9.Value = .T.\noCalc.Check9.Click()\noCalc.Command54.Click()");
        program.run(view.preparation);
        perform(QString("FOR n = 1 TO %1\noCalc.WriteToPaperTape(STR(n))\nENDFOR").arg(lines));
    };
    return seconds(
        [&] {
            for (int round = 0; round < rounds; ++round) {
                perform(R"(ValToCalc("1"))");
                perform(R"(CalcFunction("+"))");
            }
        },
        fillTape);
}

} // namespace

RATIO_BENCHMARK(Tape) {
    constexpr View views[] = {
        {"styled, oldest first", ""},
        {"styled, newest first", "oPt.histdirection.Option2.Click()"},
        {"text, oldest first", "oPt.ToggleDisp.Click()"},
        {"text, newest first", "oPt.ToggleDisp.Click()\noPt.histdirection.Option2.Click()"},
    };
    for (const View& view : views)
        reportRatio(std::string("a key on a tape of 10,000 lines against 100, ") + view.name, 2,
                    secondsForKeys(10'000, view), secondsForKeys(100, view));
}

} // namespace nb::bench
