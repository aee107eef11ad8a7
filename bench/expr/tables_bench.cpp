#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace nb;
using namespace nb::bench;

namespace {

constexpr int manyRows = 100'000;
constexpr int fewerRows = 10'000;

void makeTable(test::TestProgram& app, int rows) {
    app.run(QString("oMakeTable.Text1.Value = \"x*x+1\"\n"
                    "oMakeTable.Text3.Value = 1\n"
                    "oMakeTable.Text4.Value = %1\n"
                    "oMakeTable.Command1.Click()")
                .arg(rows));
    QCoreApplication::processEvents();
}

double secondsToViewer(int rows) {
    test::TestProgram app;
    app.run("DOFORM(\"maketable\")");
    return seconds([&] { makeTable(app, rows); });
}

double secondsForBareInserts(int rows) {
    QTemporaryDir folder;
    sqlite3* database = nullptr;
    sqlite3_open(folder.filePath("bare.db").toUtf8(), &database);
    const auto run = [&](const char* sql) { sqlite3_exec(database, sql, nullptr, nullptr, nullptr); };
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE math (nx REAL, ny REAL, nxx REAL, nyy REAL, ctitle TEXT)");
    const double taken = seconds(
        [&] {
            run("BEGIN");
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(database, "INSERT INTO math VALUES (?, ?, 0, 0, '')", -1, &insert, nullptr);
            for (int row = 0; row < rows; ++row) {
                sqlite3_bind_double(insert, 1, row);
                sqlite3_bind_double(insert, 2, double(row) * row + 1);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
            run("COMMIT");
        },
        [&] { run("DELETE FROM math"); });
    sqlite3_close(database);
    return taken;
}

template <class T>
T& control(test::TestProgram& app, const QString& window, const QString& name) {
    return dynamic_cast<T&>(*app.context().windows.find(window)->findControl(name));
}

/// A change of decimals, a search filter switched on and off, and a median.
double secondsForViewerWork(int rows) {
    test::TestProgram app;
    app.run("DOFORM(\"maketable\")");
    makeTable(app, rows);
    int position = 3;
    return seconds([&] {
        control<DropDown>(app, "oxytable", "Combo1").pick(position = position == 3 ? 5 : 3);
        control<Key>(app, "oxytable", "Command8").click();
        control<DropDown>(app, "oSrchForm", "Combo1").pick(2);
        CheckBox& filter = control<CheckBox>(app, "oSrchForm", "lSetFilter");
        filter.setChecked(true);
        filter.click();
        filter.setChecked(false);
        filter.click();
        control<Key>(app, "oxytable", "Command9").click();
        control<OptionGroup>(app, "oCalcFrm", "Optiongroup1").enter("Median");
        app.context().store.commit();
        QCoreApplication::processEvents();
    });
}

} // namespace

RATIO_BENCHMARK(FormulaToViewer) {
    reportRatio("100,000 rows from a formula to an open viewer, against bare inserts", 2,
                secondsToViewer(manyRows), secondsForBareInserts(manyRows));
}

RATIO_BENCHMARK(ViewerWork) {
    reportRatio("decimals, filter and median over 100,000 rows against 10,000", 15,
                secondsForViewerWork(manyRows), secondsForViewerWork(fewerRows));
}
