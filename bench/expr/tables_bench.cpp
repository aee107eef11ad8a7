/*
 * Times two things about tables filled from a formula: how long 100,000 rows take against a bare
 * SQLite insert loop, and how the viewer's work grows from 10,000 rows to 100,000. makeTable
 * drives controls of the maketable form by script, so that form has to be opened on the same
 * program first. The reference inserts go to a separate database in a temporary folder. The timed
 * closures hold pointers or references to the objects that made them, so those objects must
 * outlive the call to reportRatio.
 */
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
    // Delivers the events that the click left queued, so their cost counts in this run and does
    // not spill into the next.
    QCoreApplication::processEvents();
}

/// A table like the formula table's, filled by a bare loop of inserts.
class BareInserts {
public:
    BareInserts() {
        sqlite3_open(folder_.filePath("bare.db").toUtf8(), &database_);
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE math (nx REAL, ny REAL, nxx REAL, nyy REAL, ctitle TEXT)");
    }
    ~BareInserts() { sqlite3_close(database_); }
    BareInserts(const BareInserts&) = delete;
    BareInserts& operator=(const BareInserts&) = delete;

    Timed timed(int rows) {
        // Emptying the table untimed lets each run insert into an empty one.
        return {[this, rows] { insert(rows); }, [this] { run("DELETE FROM math"); }};
    }

private:
    void run(const char* sql) { sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

    void insert(int rows) {
        // Without one transaction around the loop, SQLite would commit each insert on its own.
        run("BEGIN");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database_, "INSERT INTO math VALUES (?, ?, 0, 0, '')", -1, &insert, nullptr);
        for (int row = 0; row < rows; ++row) {
            sqlite3_bind_double(insert, 1, row);
            // The conversion comes before the multiplication because the square outgrows an int:
            // row 99,999 gives 9,999,800,002.
            sqlite3_bind_double(insert, 2, double(row) * row + 1);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        run("COMMIT");
    }

    QTemporaryDir folder_;
    sqlite3* database_ = nullptr;
};

template <class T>
T& control(test::TestProgram& app, const QString& window, const QString& name) {
    return dynamic_cast<T&>(*app.context().windows.find(window)->findControl(name));
}

/// A program whose viewer shows a formula's table of that many rows.
struct Viewer {
    explicit Viewer(int rows) {
        app.run("DOFORM(\"maketable\")");
        makeTable(app, rows);
    }

    /// A change of decimals, a search filter switched on and off, and a median.
    Timed work() {
        return {[this] {
            // Alternates between 5 and 3, starting with 5, so each run picks another entry than
            // the one before.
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
        }};
    }

    test::TestProgram app;
    int position = 3;
};

} // namespace

RATIO_BENCHMARK(FormulaToViewer) {
    test::TestProgram app;
    app.run("DOFORM(\"maketable\")");
    BareInserts bare;
    // In turns, so that a change in the machine's speed falls on both.
    reportRatio("100,000 rows from a formula to an open viewer, against bare inserts", 2,
                {[&] { makeTable(app, manyRows); }}, bare.timed(manyRows));
}

RATIO_BENCHMARK(ViewerWork) {
    Viewer many(manyRows), few(fewerRows);
    reportRatio("decimals, filter and median over 100,000 rows against 10,000", 15, many.work(), few.work());
}
