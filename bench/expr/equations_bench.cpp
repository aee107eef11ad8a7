/*
 * Measures two costs of the equation code: running a nested iteration that stores its rows, and
 * opening the Equation Processor's window. The iteration is set against prepared inserts of as
 * many rows into a plain SQLite table, where both sides commit within the timed part. The window's
 * opening is timed on a program that already holds a processed, committed equation.
 */
#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/nested_run.h"
#include "expr/tables/result_tables.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"
#include "window_opening.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <stdexcept>

using namespace nb;
using namespace nb::bench;
using namespace nb::expr;

namespace {

constexpr int outerPasses = 1000;
constexpr int innerPasses = 100;
// Each outer pass goes through all the inner ones: 1000 * 100 = 100,000 rows, the number that the
// report's text names.
constexpr int rows = outerPasses * innerPasses;

/// Two fixed loops over the equation of tab 1, stored as one action.
struct NestedRun {
    NestedRun() {
        book.process(1, "r = a * x + n");
        // The limit is raised to the full number of rows that the two loops are to produce.
        book.tab(1).set(equationList.limit, double(rows));
        Table& names = store[variableNames];
        names.at(3).set(variableNames.tab, 1.0);
        names.at(4).set(variableNames.tab, 2.0);
    }

    Timed timed() {
        return {[this] {
            const NestedRunRequest request{.until = {outerPasses, innerPasses}};
            // An iteration cut short would look fast, so it fails the benchmark instead. The count
            // must match exactly on every run, so rows left over from an earlier run would fail it
            // too.
            if (!runNestedIteration(book, store, request).finished() || store[variableTable].count() != rows)
                throw std::runtime_error("the nested iteration stopped short");
            store.commit();
        }};
    }

    // The order of these members matters: the store comes from the program, and the book is built
    // on both.
    test::TestProgram app;
    Store& store = app.context().store;
    EquationBook book{store, app.context().interpreter};
};

/// As many rows put into a bare SQLite table of the same fields.
struct BareInserts {
    BareInserts() {
        sqlite3_open(folder.filePath("bare.db").toUtf8(), &database);
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE vtable (nva REAL, nvb REAL, nvc REAL, nvd REAL, nve REAL, nstep REAL,"
            " nvaa REAL, nvbb REAL, nvcc REAL, nvdd REAL, nvee REAL)");
    }
    // Closes the database while its folder still exists, since members are destroyed only after
    // this body has run.
    ~BareInserts() { sqlite3_close(database); }
    // A copy would close the same database handle a second time.
    BareInserts(const BareInserts&) = delete;
    BareInserts& operator=(const BareInserts&) = delete;

    void run(const char* sql) { sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }
    Timed timed() {
        return {[this] {
                    // One transaction holds all the inserts; without it SQLite would commit each
                    // row by itself, and the reference would mostly measure commits.
                    run("BEGIN");
                    sqlite3_stmt* insert = nullptr;
                    sqlite3_prepare_v2(database,
                                       "INSERT INTO vtable VALUES (?, ?, ?, 0, 0, ?, 0, 0, 0, 0, 0)", -1,
                                       &insert, nullptr);
                    for (int row = 0; row < rows; ++row) {
                        sqlite3_bind_double(insert, 1, row * 0.5);
                        // Both operands are integers, so this is the outer pass and the next line
                        // the inner one: row 250 stores 125, 2, 50 and 251.
                        sqlite3_bind_double(insert, 2, row / innerPasses);
                        sqlite3_bind_double(insert, 3, row % innerPasses);
                        sqlite3_bind_double(insert, 4, row + 1);
                        sqlite3_step(insert);
                        // A statement that has been stepped must be reset before it takes new
                        // values.
                        sqlite3_reset(insert);
                    }
                    sqlite3_finalize(insert);
                    run("COMMIT");
                },
                [this] { run("DELETE FROM vtable"); }};
    }

    QTemporaryDir folder;
    sqlite3* database = nullptr;
};

} // namespace

RATIO_BENCHMARK(NestedIteration) {
    NestedRun nested;
    BareInserts bare;
    reportRatio("100,000 rows of a nested iteration, against bare inserts", 4, nested.timed(), bare.timed());
}

/// Opening the Equation Processor, which builds the tab in front and processes its equation.
RATIO_BENCHMARK(OpenEquationProcessor) {
    reportFirstOpen("first opening of the Equation Processor, against showing a bare window of 100 keys", 2,
                    "functionproc7", [](test::TestProgram& app) {
                        EquationBook book(app.context().store, app.context().interpreter);
                        book.process(1, "y = a * (1 + r) ^ n + sin(b) / c");
                        app.context().store.commit();
                    });
}
