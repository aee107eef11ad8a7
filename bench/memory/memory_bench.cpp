#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "memory/operations/importing.h"
#include "platform/tables/store.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace nb;
using namespace nb::bench;
using namespace nb::memory;

namespace {

constexpr int manyCells = largestRequestedCount;
constexpr int fewerCells = 9'999;
/// A pass over the smaller memory takes some 20 ms, and on a busy machine one run in a few takes
/// half as long again, so the shortest of more rounds is taken.
constexpr int passRounds = 9;

/// That many numbers in no order, with every tenth a repeat.
std::string sampleText(int count) {
    constexpr long long stride = 7'919;
    std::string text;
    for (int index = 0; index < count; ++index)
        text += std::to_string(index * stride % (count - count / 10)) + ".25,";
    return text;
}

/// A whole program whose memory holds the samples.
struct FilledProgram {
    explicit FilledProgram(int count) : text(sampleText(count)) { import(); }

    Memory& memory() { return *app.program().models().find<Memory>(); }
    void import() {
        importNumbers(memory(), readNumbers(text));
        memory().store().commit();
    }

    /// The import, over what the last one left.
    Timed importing() {
        return {[this] { import(); }};
    }
    /// A script that works on the cells, each run on a fresh import of the samples.
    Timed pass(const QString& script) {
        return {[this, script] { app.run(script); }, [this] { import(); }};
    }
    /// Two hundred presses of a key, each an action of its own.
    Timed presses(const QString& script) {
        return {[this, script] {
            for (int press = 0; press < 200; ++press) {
                app.run(script);
                QCoreApplication::processEvents();
            }
        }};
    }

    test::TestProgram app;
    std::string text;
};

/// Times a script on the large memory against one on the smaller, in turns, on programs of their
/// own so that no line inherits what an earlier one left.
void reportPass(const std::string& what, double bar, const QString& manyScript, const QString& fewScript) {
    FilledProgram many(manyCells), few(fewerCells);
    reportRatio(what, bar, many.pass(manyScript), few.pass(fewScript), passRounds);
}

/// A bare SQLite copy of the cells, on a database of its own.
struct BareCopy {
    explicit BareCopy(Table& cells) {
        Store(folder.path()).copy(cells, "cells");
        sqlite3_open(Store::databasePath(folder.path()).toUtf8(), &database);
        run("PRAGMA synchronous = NORMAL; PRAGMA secure_delete = OFF");
    }
    ~BareCopy() { sqlite3_close(database); }
    BareCopy(const BareCopy&) = delete;
    BareCopy& operator=(const BareCopy&) = delete;

    void run(const char* sql) { sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }
    Timed copy() {
        return {[this] { run("CREATE TABLE copy AS SELECT * FROM cells"); },
                [this] { run("DROP TABLE IF EXISTS copy"); }};
    }

    QTemporaryDir folder;
    sqlite3* database = nullptr;
};

} // namespace

RATIO_BENCHMARK(KeysDoNotScan) {
    keepTemporaryFoldersInMemory();
    for (const char* script :
         {"oCalc.Command7.Click()\noCalc.Command25.Click()", "oCalc.Command30.Click()"}) {
        FilledProgram many(manyCells), few(setSize);
        reportRatio(QString(script).section('\n', 0, 0).toStdString() + " at 99,999 cells against 8", 2,
                    many.presses(script), few.presses(script));
    }
}

RATIO_BENCHMARK(OneCellWrite) {
    keepTemporaryFoldersInMemory();
    FilledProgram many(manyCells), few(setSize);
    const auto write = [](FilledProgram& program) {
        return Timed{[&program] {
            program.app.run("ValToMemLoc(5, 'x', 3)");
            QCoreApplication::processEvents();
        }};
    };
    reportRatio("one cell write, ValToMemLoc at 99,999 cells against 8", 2, write(many), write(few),
                passRounds);

    // Each value goes to the first empty cell, after a backup, as one script fills the memory.
    const auto fill = [](FilledProgram& program, int cells) {
        const QString script = QString("FOR i = 1 TO %1\noCalc.TransferValueToMem(i)\nENDFOR").arg(cells);
        return Timed{[&program, script] { program.app.run(script); },
                     [&program] { program.app.run("ClearAllMem(.T.)"); }};
    };
    FilledProgram large(setSize), small(setSize);
    reportRatio("a script filling 10,000 cells against one filling 1,000", 10, fill(large, 10'000),
                fill(small, 1'000));
}

RATIO_BENCHMARK(CellChangeOnTheDisk) {
    // The change takes a backup, which fills more of the database's log than is copied back into
    // its file at a time: what the disk adds to it is the wait for the copy's two flushes.
    keepTemporaryFoldersOnDisk();
    FilledProgram onDisk(manyCells);
    keepTemporaryFoldersInMemory();
    FilledProgram inMemory(manyCells);
    const auto change = [](FilledProgram& program) {
        return Timed{[&program] {
            program.app.run("ValToMemLoc(5, 'x', 3)");
            QCoreApplication::processEvents();
        }};
    };
    reportRatio("a cell change at 99,999 cells, on the disk against in memory", 1.3, change(onDisk),
                change(inMemory), passRounds);
}

RATIO_BENCHMARK(RollingBackup) {
    keepTemporaryFoldersInMemory();
    FilledProgram program(manyCells);
    const auto backUp = [&] { program.app.run("oCalc.BackupMem()"); };
    for (int generation = 1; generation <= Backups::generations; ++generation)
        backUp();
    BareCopy bare(program.memory().cells().table());
    reportRatio("a rolling backup against a bare copy", 1.5, Timed{backUp}, bare.copy());
}

RATIO_BENCHMARK(PassesOverAllCells) {
    keepTemporaryFoldersInMemory();
    constexpr double bar = 15;
    {
        FilledProgram many(manyCells), few(fewerCells);
        reportRatio("import, 99,999 against 9,999", bar, many.importing(), few.importing(), passRounds);
    }

    const std::pair<std::string, QString> passes[] = {
        {"sort", "CalcMemSort(.T.)"},
        {"duplicate removal", "oCalc.EliminateDuplicateValues()"},
        {"a function", "oCalc.SetMemCalcDomain(1)\noCalc.Memfn('Sqrt', 1, .T.)"},
        {"a change of decimals", "oCalc.SetDecimalTo(7)\noCalc.SetDecimalTo(3)"},
    };
    for (const auto& [name, script] : passes)
        reportPass(name + ", 99,999 against 9,999", bar, script, script);
}

RATIO_BENCHMARK(ConditionalToolsOverAllCells) {
    keepTemporaryFoldersInMemory();
    // The samples run from 0 to nine tenths of their count, so half of their range selects half of
    // the cells at either size.
    const auto clearAboveHalf = [](int cells) {
        return "DOFORM('clearmemconditional2')\noMemClr.V1.Value = " + QString::number(cells * 9 / 20) +
               "\noMemClr.Command5.Click()";
    };
    reportPass("a conditional clear of half the cells, 99,999 against 9,999", 15, clearAboveHalf(manyCells),
               clearAboveHalf(fewerCells));
    const QString cellScript = "MemScripts.cprocedure = 'oCalc.nmemscriptresult = Calc.memoryn * 2'\n"
                               "oCalc.SetMemCalcDomain(1)\noCalc.DoCustomMemFn(1, 1)";
    reportPass("a cell script, 99,999 against 9,999", 15, cellScript, cellScript);
}
