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

/// A program whose tape is shown one way and filled anew before each run with that many lines.
struct TapeProgram {
    TapeProgram(int lines, const View& view) : lines(lines), view(view) {}

    void perform(const QString& script) {
        program.run(script);
        QCoreApplication::processEvents();
    }
    void fillTape() {
        program.run("oCalc.Check9.Value = .T.\noCalc.Check9.Click()\noCalc.Command54.Click()");
        program.run(view.preparation);
        perform(QString("FOR n = 1 TO %1\noCalc.WriteToPaperTape(STR(n))\nENDFOR").arg(lines));
    }
    /// Keys that each add a line.
    Timed keys() {
        return {[this] {
                    for (int round = 0; round < rounds; ++round) {
                        perform(R"(ValToCalc("1"))");
                        perform(R"(CalcFunction("+"))");
                    }
                },
                [this] { fillTape(); }};
    }

    test::TestProgram program;
    int lines;
    View view;
};

} // namespace

RATIO_BENCHMARK(Tape) {
    constexpr View views[] = {
        {"styled, oldest first", ""},
        {"styled, newest first", "oPt.histdirection.Option2.Click()"},
        {"text, oldest first", "oPt.ToggleDisp.Click()"},
        {"text, newest first", "oPt.ToggleDisp.Click()\noPt.histdirection.Option2.Click()"},
    };
    for (const View& view : views) {
        TapeProgram many(10'000, view), few(100, view);
        reportRatio(std::string("a key on a tape of 10,000 lines against 100, ") + view.name, 2, many.keys(),
                    few.keys());
    }
}

} // namespace nb::bench
