// Kill cases of the windows that keep a list of the user's things in a table.

#include "killing/kill_cases.h"

#include "platform/tables/store.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

namespace nb::killing {
namespace {

// The time log: each action logs an interval under a new code, which adds the code with its rate,
// and every third deletes the second entry, which takes its code with it when that was the last.

QString logCode(int n) {
    // Codes run from 1000 to 9999 and come round again after 9000 actions: n = 1 gives 1001 and n
    // = 9000 gives 1000.
    return QString::number(1000 + n % 9000);
}

QStringList logOnce(int n) {
    // Two entries are logged for each delete, so the log grows on the whole while a kill can also
    // land in a delete.
    if (n % 3 == 0)
        return {"@click oDateTimeCalc.OpenTimeLog", "oTimeLog.Grid1.ActivateCell(2, 1)",
                "@click oTimeLog.Delete", "@click oDateTimeCalc.CloseTimeLog"};
    // For n = 1 this types 12, the code 1001 and the purpose "Work 1001". The purpose repeats the
    // code so that checkTimeLog can tell when an entry's fields do not belong together.
    return {QString("@type oDateTimeCalc.thr2 %1").arg(11 + n % 5), "@click oDateTimeCalc.LogTime",
            "@type oTop.Code " + logCode(n), "@type oTop.Purpose Work " + logCode(n), "@click oTop.ok"};
}

QStringList checkTimeLog(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table* log = store.find("TimeLog");
    Table* codes = store.find("CodesAndRates");
    // A store without the table has no entries to judge, so it counts as whole.
    if (!log)
        return {};
    QStringList faults;
    const int begin = log->fieldIndex("begindt");
    const int end = log->fieldIndex("enddt");
    const int minutes = log->fieldIndex("elapsedt");
    const int code = log->fieldIndex("code");
    const int purpose = log->fieldIndex("purpose");
    QSet<QString> logged;
    for (int number = 1; number <= log->count(); ++number) {
        const QString entry = log->value(number, code).text();
        logged.insert(entry);
        // The length is stored beside both ends of the interval, so the three must agree: 7200
        // seconds between the ends need 120 in elapsedt.
        const qint64 seconds =
            log->value(number, begin).dateTime().secsTo(log->value(number, end).dateTime());
        if (log->value(number, purpose).text() != "Work " + entry ||
            seconds != 60 * log->value(number, minutes).number())
            faults += QString("the time log's entry %1 is not whole").arg(number);
    }
    QSet<QString> rated;
    // Without a CodesAndRates table this set stays empty, which is a fault as soon as the log
    // holds an entry.
    for (int number = 1; codes && number <= codes->count(); ++number)
        rated.insert(codes->value(number, codes->fieldIndex("code")).text());
    // Comparing sets lets several entries share one code. A rate left without entries and an entry
    // whose code has no rate both show here, even when the two counts in the message are equal.
    if (rated != logged)
        faults += QString("%1 codes have rates for the %2 codes logged").arg(rated.size()).arg(logged.size());
    return faults;
}

// Saved equations: each action saves "y = a * k" under the name Ek, with a = 2 and its result.

QStringList saveEquation(int n) {
    const QString k = QString::number(n);
    // For n = 3 this enters "y = a * 3", gives 2 for a and saves under E3, so checkEquations
    // expects a result of 6.
    return {"@type oEqProc.opagex.Equation y = a * " + k,
            "@click oEqProc.opagex.Command1",
            "@type oEqProc.opagex.Text2 2",
            "@click oEqProc.opagex.Command2",
            "@click oEqProc.opagex.Command5",
            "@type oEqProc.opagex.Text11 E" + k,
            "@click oEqProc.opagex.Command5",
            "@click oEqProc.opagex.Command4"};
}

QStringList checkEquations(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table* saved = store.find("SavedEquations");
    if (!saved)
        return {};
    const int name = saved->fieldIndex("eq_desc");
    const int equation = saved->fieldIndex("c_equation");
    const int latest = saved->fieldIndex("ljustsaved");
    const int result = saved->fieldIndex("nv1");
    const int variable = saved->fieldIndex("nv2");
    QStringList faults;
    QSet<QString> names;
    int latestCount = 0;
    for (int number = 1; number <= saved->count(); ++number) {
        // Dropping the leading E leaves the factor, so each record is judged by its own name,
        // without knowing which actions were carried out before the kill.
        const QString k = saved->value(number, name).text().mid(1);
        names.insert(k);
        latestCount += saved->value(number, latest).flag();
        // The stored text is expected in capitals: E3 must hold "Y = A * 3", 6 in nv1 and 2 in
        // nv2. Whole numbers this small are exact as doubles, so == is enough.
        const bool isWhole = saved->value(number, equation).text() == "Y = A * " + k &&
                             saved->value(number, result).number() == 2 * k.toDouble() &&
                             saved->value(number, variable).number() == 2;
        if (!isWhole)
            faults += QString("the saved equation %1 is not whole").arg(number);
    }
    // The set drops repeated names, so it is smaller than the table when two records share one.
    if (names.size() != saved->count())
        faults += "an equation is saved twice under one name";
    // Each save has to move the mark from the equation before to the new one. None or two marked
    // would mean that only part of a save was stored; an empty table needs no mark.
    if (saved->count() > 0 && latestCount != 1)
        faults += QString("%1 equations are marked as saved last").arg(latestCount);
    return faults;
}

// Sudoku: puzzles are saved in the first open slot, overwritten, and deleted by a right-click on Clear.

constexpr int sudokuSlots = 50;

QStringList changeSlots(int n) {
    const QString digit = QString::number(1 + n % 9);
    // The whole-number division gives four actions in a row the same slot: n = 4 to 7 pick slot 2,
    // and n = 200 is back at slot 1. Actions 4 and 6 thus delete and overwrite the same slot, with
    // a save between them.
    const QString slot = QString("@type oSudokuFrm.Combo1 %1").arg(1 + (n / 4) % sudokuSlots);
    if (n % 4 == 0)
        return {slot, "@click oSudokuFrm.Command3 right"};
    if (n % 4 == 2)
        return {slot, "@click oSudokuFrm.Command6",
                QString("oSudokuFrm.onumx(9, 9).Value = \"%1\"").arg(digit), "@click oSudokuFrm.Command5"};
    // Odd actions save a new puzzle, so each four actions hold two saves, one overwrite and one
    // delete.
    return {"@click oSudokuFrm.Command9", QString("oSudokuFrm.onumx(1, 1).Value = \"%1\"").arg(digit),
            "@click oSudokuFrm.Command1"};
}

QStringList checkSlots(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table* cells = store.find("Numbers");
    if (!cells)
        return {};
    const int row = cells->fieldIndex("r");
    const int column = cells->fieldIndex("c");
    const int slot = cells->fieldIndex("set");
    QHash<int, QSet<int>> places;
    for (int number = 1; number <= cells->count(); ++number) {
        // Row and column become one number that differs for each cell, as columns span nine
        // values: (1, 9) gives 18 and (2, 1) gives 19.
        const double place = 9 * cells->value(number, row).number() + cells->value(number, column).number();
        places[int(cells->value(number, slot).number())].insert(int(place));
    }
    int rows = 0;
    QStringList faults;
    for (auto held = places.begin(); held != places.end(); ++held) {
        // Adds up distinct cells, not records, for the comparison with the table's count below.
        rows += int(held.value().size());
        // A slot without records never enters the hash, so a deleted puzzle passes, while one
        // deleted or saved in part is told here.
        if (held.value().size() != 81)
            faults += QString("slot %1 holds %2 of the 81 cells").arg(held.key()).arg(held.value().size());
    }
    // Finds cells stored twice, which the sets hide: 82 records with one repeated still fill all
    // 81 places of a slot, but the sum is 81 against 82.
    if (rows != cells->count())
        faults += QString("%1 rows hold %2 cells").arg(cells->count()).arg(rows);
    return faults;
}

} // namespace

// Each opening repeats the window from the setting up, because every run is a new process and the
// actions work on an open window. The progress functions capture the program's name by value, as
// they are called after this function has returned.
std::vector<KillCase> listCases() {
    const QString numbrava = "numbrava";
    return {
        {.name = "time_log",
         .setUp = {"@now 2025-03-01T10:00:00", "@open datetimecalc"},
         .action = logOnce,
         .opening = {"@now 2025-03-01T10:00:00", "@open datetimecalc"},
         .check = checkTimeLog,
         .progress = [=](const QString& root) { return countOf(workingFolder(root, numbrava), "TimeLog"); }},
        {.name = "saved_equations",
         .setUp = {"@open functionproc7"},
         .action = saveEquation,
         .opening = {"@open functionproc7", "oEqProc.opagex.Check4.Value = .T."},
         .check = checkEquations,
         .progress =
             [=](const QString& root) { return countOf(workingFolder(root, numbrava), "SavedEquations"); }},
        {.name = "sudoku_slots",
         .setUp = {"@open sudoku2"},
         .action = changeSlots,
         .opening = {"@open sudoku2"},
         .check = checkSlots,
         .progress = [=](const QString& root) { return countOf(workingFolder(root, numbrava), "Numbers"); }},
    };
}

} // namespace nb::killing
