/*
 * Times a plot window that samples, stores and draws many functions against the same kinds of work
 * done with plain tools. The reference adds up three parts run one after the other: muParser
 * evaluates the formulas, a painter strokes as many polylines, and SQLite takes as many rows. Both
 * sides share the counts, the step and the canvas size set at the top, so a change there alters
 * both alike.
 */
#include "expr/plots/function_table.h"
#include "expr/plots/plot_window.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <muParser.h>
#include <omp.h>
#include <sqlite3.h>

#include <cmath>
#include <vector>

namespace nb::bench {
namespace {

constexpr int functions = 200;
// Both ends of the range are sampled: 1500 steps of 0.01 lead from 0 to 15, which makes 1501
// points.
constexpr int samples = 1501;
constexpr double step = 0.01;
constexpr QSize canvas{800, 600};

// The row number sets the frequency, so that no two functions are the same: row 3 gives SIN(x * 3)
// * x^2 + 3 * x.
QString formulaOf(int row) {
    return QString("SIN(x * %1) * x^2 + 3 * x").arg(row);
}

/// The parser's bulk evaluation, which takes each variable as a column of all the points at once. It
/// runs on one thread, as the plot does: spread over a busy machine's threads it waited far longer
/// than it worked.
void evaluateWithMuparser() {
    std::vector<double> xs(samples), ys(samples);
    for (int k = 0; k < samples; ++k)
        xs[k] = k * step;
    double total = 0;
    mu::Parser parser;
    // The parser keeps this address and reads the k-th point from the k-th element, so the column
    // must neither move nor be shorter than the number of samples.
    parser.DefineVar("x", xs.data());
    for (int row = 1; row <= functions; ++row) {
        // muParser tells upper from lower case and knows the sine as "sin", so the formula's SIN
        // must be lowered first.
        parser.SetExpr(formulaOf(row).toLower().toStdString());
        parser.Eval(ys.data(), samples);
        // The sum uses every result, so that the evaluation cannot be dropped as unneeded.
        for (const double y : ys)
            total += y;
    }
    benchmark::DoNotOptimize(total);
}

/// As many lines of as many points, drawn plainly.
struct BareLines {
    BareLines() : lines(functions), image(canvas, QImage::Format_ARGB32_Premultiplied) {
        for (int row = 0; row < functions; ++row) {
            // The points run from 0 to 750 across and stay between 50 and 550 down, so each line
            // lies wholly on the 800 by 600 canvas.
            for (int k = 0; k < samples; ++k)
                lines[row].append(QPointF(k * 0.5, 300 - 250 * std::sin(k * 0.01 * (row + 1))));
        }
    }
    void draw() {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPolygonF& line : lines) {
            painter.setPen(QPen(Qt::yellow, 1));
            painter.drawPolyline(line);
        }
    }

    std::vector<QPolygonF> lines;
    QImage image;
};

/// As many points put into a bare SQLite table.
struct BareInserts {
    BareInserts() {
        sqlite3_open(folder.filePath("bare.db").toUtf8(), &database);
        sqlite3_exec(database, "CREATE TABLE samples (x REAL, y REAL, column REAL, row REAL)", nullptr,
                     nullptr, nullptr);
    }
    ~BareInserts() { sqlite3_close(database); }
    BareInserts(const BareInserts&) = delete;
    BareInserts& operator=(const BareInserts&) = delete;

    void insert() {
        // Emptying the table within the same transaction keeps every run at 200 * 1501 = 300,200
        // rows, however often it is repeated.
        sqlite3_exec(database, "BEGIN; DELETE FROM samples", nullptr, nullptr, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO samples VALUES (?, ?, ?, ?)", -1, &statement, nullptr);
        for (int index = 0; index < functions * samples; ++index) {
            // SQLite numbers a statement's parameters from 1; index 10 stores 11, 12, 13 and 14.
            for (int field = 1; field <= 4; ++field)
                sqlite3_bind_double(statement, field, index + field);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    }

    const QTemporaryDir folder;
    sqlite3* database = nullptr;
};

void fillFunctions(test::TestProgram& program) {
    const auto& f = expr::functionDefinition;
    Table& table = program.context().store[f];
    // Records count from 1 here, and so do the formulas, which keeps them the same as those given
    // to muParser.
    for (int row = 1; row <= functions; ++row) {
        table.at(row).set({{f.checked, true},
                           {f.formula, formulaOf(row)},
                           {f.begin, 0},
                           {f.end, (samples - 1) * step},
                           {f.step, step}});
    }
}

} // namespace

RATIO_BENCHMARK(FunctionPlot) {
    test::TestProgram program;
    fillFunctions(program);
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    // The timing covers opening the window, resizing it and rendering it into the image. The
    // second function closes it, so that each run has to open it anew.
    const Timed plot{[&] {
                         program.run(R"(DOFORM("customformgdi3"))");
                         Window* window = program.context().windows.find("customformgdi3");
                         window->widget()->resize(canvas);
                         QPainter painter(&image);
                         window->widget()->render(&painter);
                     },
                     [&] { program.context().windows.close("customformgdi3"); }};
    // This must come before the references run, since it only affects parallel regions that start
    // later.
    omp_set_num_threads(1);
    // Built outside the timed part, so that neither computing the points nor creating the database
    // counts towards the reference.
    BareLines lines;
    BareInserts inserts;
    const Timed references{[&] {
        evaluateWithMuparser();
        lines.draw();
        inserts.insert();
    }};
    reportRatio(
        "200 functions of 1,501 points sampled, stored and drawn, against muparser, bare lines and inserts",
        3, plot, references, 3);
}

} // namespace nb::bench
