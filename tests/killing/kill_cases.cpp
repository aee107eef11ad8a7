/*
 * Describes work that a program is killed in the middle of, and what its stored tables must still
 * satisfy afterwards. A case here holds script lines for setting up and opening, an action made
 * from a running number n, a check and a progress text. A check returns a list of faults, which is
 * empty when the store is sound. Checks and progress texts open the store anew from the root
 * folder, so they judge what was stored and not what the killed program had in memory. The store
 * cases are joined with those from other sources into one list.
 */
#include "killing/kill_cases.h"

#include "memory/cells/backups.h"
#include "memory/cells/cell_table.h"
#include "platform/desktop/folders.h"
#include "platform/tables/store.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace nb::killing {
namespace {

// This must stay below 997, or cell values would repeat and a sorted memory would no longer have a
// single order.
constexpr int memoryCells = 400;
constexpr int largeMemory = 99'999;
// Each sale takes one share, so this is also the number of sales that a run can make before the
// holding is used up.
constexpr double sharesBought = 10'000;

/// The numbers of one field, record by record.
std::vector<double> numbers(Table& table, const QString& field) {
    const int index = table.fieldIndex(field);
    std::vector<double> column;
    // Records are numbered from 1, so the last one is count() itself.
    for (int number = 1; number <= table.count(); ++number)
        column.push_back(table.value(number, index).number());
    return column;
}

double sum(const std::vector<double>& values) {
    double total = 0;
    for (const double value : values)
        total += value;
    return total;
}

/// Cell n holds 1000 + 37n mod 997, labelled with its number, so that the cells are in no order.
double cellValue(int cell) {
    // Cell 1 holds 1037 and cell 27, where the product passes 997, holds 1002. No value is below
    // 1000, so a filled cell is never mistaken for an empty one, which holds 0.
    return 1000 + (37 * cell) % 997;
}

QStringList memoryFilling() {
    // The memory gets its size first, so that the cells exist when the values are put into them.
    QStringList lines{QString("@type oCalc.MemCellCount %1").arg(memoryCells), "@click oCalc.SetMemCount"};
    // The second arg fills both places marked %2, the label and the cell number: cell 1 gives
    // ValToMemLoc(1037, "L1", 1).
    for (int cell = 1; cell <= memoryCells; ++cell)
        lines += QString("ValToMemLoc(%1, \"L%2\", %2)").arg(cellValue(cell)).arg(cell);
    return lines;
}

/// The cells as (label, value), in their order, when their values are the filling's.
QStringList checkCells(Table& cells, QList<std::pair<QString, double>>& found) {
    // Fills found in table order for the caller and returns a fault unless the labelled values are
    // exactly those filled in.
    const int label = cells.fieldIndex("label");
    const int value = cells.fieldIndex("memoryn");
    for (int number = 1; number <= cells.count(); ++number) {
        const double held = cells.value(number, value).number();
        // Cells that hold 0 are empty and are left out of the comparison.
        if (held != 0)
            found += {cells.value(number, label).text(), held};
    }
    // Sorting copies makes the comparison blind to order, while found keeps the order that
    // checkSorts needs. Comparing pairs also catches a value that was parted from its label, lost
    // or doubled.
    QList<std::pair<QString, double>> sorted = found;
    std::sort(sorted.begin(), sorted.end());
    QList<std::pair<QString, double>> filled;
    for (int cell = 1; cell <= memoryCells; ++cell)
        filled += {QString("L%1").arg(cell), cellValue(cell)};
    std::sort(filled.begin(), filled.end());
    if (sorted != filled)
        return {
            QString("the memory holds %1 labelled values that are not those filled in").arg(found.size())};
    return {};
}

QStringList checkSorts(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    QList<std::pair<QString, double>> found;
    QStringList faults = checkCells(store.table("Calc"), found);
    if (!faults.isEmpty())
        return faults;
    const auto byValue = [](const auto& a, const auto& b) { return a.second < b.second; };
    // A kill may come before a sort is stored or after it, so three orders are right: ascending,
    // descending, and the filling's own, when no sort was stored yet. Anything between them means
    // that part of a sort was stored.
    const bool ascending = std::is_sorted(found.begin(), found.end(), byValue);
    // Read backwards, a descending list is an ascending one, so the same comparison serves.
    const bool descending = std::is_sorted(found.rbegin(), found.rend(), byValue);
    bool asFilled = true;
    for (int cell = 1; cell <= found.size(); ++cell)
        asFilled &= found[cell - 1].first == QString("L%1").arg(cell);
    if (!ascending && !descending && !asFilled)
        return {"the memory is half sorted"};
    return {};
}

// Checks the stored sets in both directions: each entry of the catalogue needs a full table, and
// each table of a set needs an entry. A kill between making the one and the other would leave
// either alone.
QStringList checkSets(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    QList<std::pair<QString, double>> found;
    QStringList faults = checkCells(store.table("Calc"), found);
    Table& catalogue = store.table("memsetlistbig");
    const int tableName = catalogue.fieldIndex("ctablename");
    QStringList listed;
    for (int number = 1; number <= catalogue.count(); ++number) {
        const QString name = catalogue.value(number, tableName).text();
        // Names are compared in small letters, so a difference in case between the catalogue and
        // the table names is no fault.
        listed += name.toLower();
        Table* set = store.find(name);
        // The result is null when the table is missing; the entry is then reported and skipped, as
        // there are no values to count.
        if (!set) {
            faults += QString("the stored set %1 has no table %2").arg(number).arg(name);
            continue;
        }
        std::vector<double> values = numbers(*set, "memoryn");
        // Empty cells are dropped before counting. The filled values are all at least 1000, so a
        // whole set leaves exactly 400.
        std::erase(values, 0.0);
        if (values.size() != std::size_t(memoryCells))
            faults += QString("the stored set %1 holds %2 values").arg(number).arg(values.size());
    }
    for (const QString& name : store.tableNames()) {
        if (name.startsWith("CalcMemory_", Qt::CaseInsensitive) && !listed.contains(name.toLower()))
            faults += QString("the table %1 belongs to no stored set").arg(name);
    }
    return faults;
}

/// The kills so far: one more at each check, counted in a file of the root folder.
int killsCounted(const QString& root) {
    // The count lives in a file because it has to last from one check to the next. Calling this
    // twice for one kill would put the count ahead of cell 1.
    QFile tally(root + "/kills");
    // Before the first check there is no file, and the count starts from 0, so the first call
    // returns 1.
    const int before = tally.open(QIODevice::ReadOnly) ? tally.readAll().toInt() : 0;
    // The file has to be closed before it can be opened again in another mode.
    tally.close();
    if (tally.open(QIODevice::WriteOnly | QIODevice::Truncate))
        tally.write(QByteArray::number(before + 1));
    return before + 1;
}

/// Each run adds 1 to cell 1 and is killed as soon as that is stored: the sum is the count of kills,
/// and the newest backup holds the memory from before that change or from after it.
QStringList checkLargeMemory(const QString& root) {
    const int kills = killsCounted(root);
    Store store(workingFolder(root, "numbrava"));
    const auto firstCell = [](Table& cells) { return cells.value(1, cells.fieldIndex("memoryn")).number(); };
    QStringList faults;
    // After five kills cell 1 must hold 5. A 4 would mean that a stored change was lost.
    if (const double held = firstCell(store.table("Calc")); held != kills)
        faults += QString("cell 1 holds %1 after %2 kills").arg(held).arg(kills);
    memory::Backups backups(store.table("Calc"));
    // With five kills the backup may hold 4, taken before the last addition, or 5, taken after it.
    // Any other value belongs to an older state.
    if (const double backedUp = backups.valueIn(1, 1, memory::cellTable.value).number();
        backedUp != kills && backedUp != kills - 1)
        faults += QString("the newest backup holds %1 in cell 1 after %2 kills").arg(backedUp).arg(kills);
    return faults;
}

QStringList checkSales(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table& holdings = store.table("StockPrices");
    // The table of sales may not exist yet if the kill came before the first sale, and that counts
    // as no sales.
    Table* sold = store.find("StocksSold");
    Table& cash = store.table("CashAccountTransactions");
    const double held = sum(numbers(holdings, "nsharesown"));
    const double sales = sold ? sum(numbers(*sold, "sharessold")) : 0;
    const int saleCount = sold ? sold->count() : 0;
    QStringList faults;
    // A sale moves shares from one table to the other, so their sum stays the same: after three
    // sales, 9997 + 3 = 10000. A sale stored by half would change it. The tolerance allows for the
    // rounding of sums.
    if (std::abs(held + sales - sharesBought) > 1e-6)
        faults +=
            QString("%1 shares are held and %2 sold of %3 bought").arg(held).arg(sales).arg(sharesBought);
    // The purchase made one cash entry and each sale adds one, so three sales need four entries.
    if (cash.count() != 1 + saleCount)
        faults += QString("the cash ledger has %1 entries for one purchase and %2 sales")
                      .arg(cash.count())
                      .arg(saleCount);
    return faults;
}

/// Every pairing in a flight log has its three segments.
QStringList checkFlightLog(const QString& folder, const QString& which) {
    Store store(folder);
    // A folder without a flight log has had no import stored, which is no fault.
    Table* log = store.find("PilotFlightLog");
    if (!log)
        return {};
    QMap<QString, int> segments;
    const int pairing = log->fieldIndex("pattnum");
    for (int number = 1; number <= log->count(); ++number)
        ++segments[log->value(number, pairing).text()];
    QStringList faults;
    for (auto entry = segments.begin(); entry != segments.end(); ++entry) {
        // The pasted pairing has three flights, LGA to ORD, ORD to DEN and DEN to LGA. Fewer
        // segments mean that an import was stored in part.
        if (entry.value() != 3)
            faults +=
                QString("%1 holds %2 segments of pairing %3").arg(which).arg(entry.value()).arg(entry.key());
    }
    return faults;
}

QStringList checkImports(const QString& root) {
    const QString working = workingFolder(root, "plenmark");
    QStringList faults = checkFlightLog(working, "the flight log");
    // Each kept copy is a working folder with a store of its own, so it gets the same check as the
    // live log. A copy made halfway through an import would show here.
    for (const QFileInfo& kept : QDir(working).entryInfoList({"Before restore *"}, QDir::Dirs))
        faults += checkFlightLog(kept.filePath(), "the copy kept before the restore");
    return faults;
}

QString pairingText(int n) {
    // The text holds a backslash and an n, not real line breaks, so the whole pairing fits on one
    // script line.
    return QString(
               "%1  POS-CA  EFFECTIVE MAR05\\n05   101   LGA 0700 ORD.0930   2.30       1.00 N101\\n"
               "           ORD 1030 DEN.1300   2.30                  6.00/\\nDEN  17.30/HOTEL\\n"
               "06   303   DEN 0800 LGA.1300   3.00            N303  4.00/\\n\\nTOTAL    10.15 REGULAR- \\n"
               "A         YOUR NAME                              REG\\n"
               "B         JONES MARY                             REG\\n------------\\nCREW ACCOMMODATIONS")
        .arg(1000 + n % 9000);
}

QString memoryOrder(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table& cells = store.table("Calc");
    // The label in cell 1 shows which order the memory was left in, and so whether sorts are being
    // stored at all.
    return QString("cell 1 holds %1").arg(cells.value(1, cells.fieldIndex("label")).text());
}

QString cellsProgress(const QString& root) {
    Store store(workingFolder(root, "numbrava"));
    Table& cells = store.table("Calc");
    const int value = cells.fieldIndex("memoryn");
    // Cell 1 counts the additions made on opening, and cell 2 shows the n of the last stored
    // action.
    return QString("cells 1 and 2 hold %1 and %2 of %3")
        .arg(cells.value(1, value).number())
        .arg(cells.value(2, value).number())
        .arg(cells.count());
}

QString importProgress(const QString& root) {
    const QString working = workingFolder(root, "plenmark");
    const int kept = int(QDir(working).entryList({"Before restore *"}, QDir::Dirs).size());
    return countOf(working, "PilotFlightLog") + QString(", %1 copies kept before restoring").arg(kept);
}

// The sorting case alternates its direction with n, so that successive sorts have cells to move
// instead of finding them in order. The actions that ignore n repeat the same step each time.
std::vector<KillCase> storeCases() {
    return {
        {.name = "memory_sorts",
         .setUp = memoryFilling(),
         .action = [](int n) { return QStringList{n % 2 ? "CalcMemSort(.T.)" : "CalcMemSort(.F.)"}; },
         .check = checkSorts,
         .progress = memoryOrder},
        {.name = "stored_sets",
         .setUp = memoryFilling(),
         .action =
             [](int n) {
                 // Now and then the set goes back into the memory, which is backed up first.
                 if (n % 5 == 0)
                     return QStringList{"@answer yes", "@click oMsbig.Command1"};
                 return QStringList{"@click oMsbig.Command2"};
             },
         .opening = {"@open SavedMemForm"},
         .check = checkSets,
         .progress =
             [](const QString& root) { return countOf(workingFolder(root, "numbrava"), "memsetlistbig"); }},
        {.name = "large_memory",
         // A backup of this memory fills more of the log than is copied into the file at a time.
         .setUp = {QString("@type oCalc.MemCellCount %1").arg(largeMemory), "@click oCalc.SetMemCount"},
         .action = [](int n) { return QStringList{QString("ValToMemLoc(%1, \"\", 2)").arg(n)}; },
         .opening = {"ValToMemLoc(GetMemVal(1) + 1, \"kill\", 1)"},
         .killsOnceOpened = true,
         .check = checkLargeMemory,
         .progress = cellsProgress},
        {.name = "stock_sales",
         .setUp = {"@open stockprices5", "@type oStockPrices.PurchDate 01/15/2025",
                   "@type oStockPrices.Price 10",
                   "@type oStockPrices.Shares " + QString::number(sharesBought, 'f', 0),
                   "@click oStockPrices.CashLedgerOn", "@answer yes", "@click oStockPrices.AddNewStock"},
         .action =
             [](int) {
                 // Each sale is one share at 12. The totals in checkSales rely on every sale
                 // making one cash entry, whatever its size.
                 return QStringList{"@type oStockSale.SharesSold 1", "@type oStockSale.SharePrice 12",
                                    "@answer yes", "@click oStockSale.Sell", "@wait 3000"};
             },
         .opening = {"@open stockprices5", "@click oStockPrices.SellShares"},
         .check = checkSales,
         .progress =
             [](const QString& root) { return countOf(workingFolder(root, "numbrava"), "StocksSold"); }},
        {.name = "pairing_imports",
         .isCompanion = true,
         .setUp = {"@now 2024-04-01T10:00:00"},
         .action =
             [](int n) {
                 // The clipboard is filled before the import is clicked, and with a new pairing
                 // number for each n, so the segments of different imports can be counted apart.
                 return QStringList{"@clipboard " + pairingText(n), "@click oFC.Command1",
                                    "@click oCDP.Command1", "@click oCDP.Command3"};
             },
         .opening = {"@now 2024-04-01T10:00:00"},
         .check = checkImports,
         .progress = importProgress},
    };
}

} // namespace

QString workingFolder(const QString& root, const QString& program) {
    // The layout of folders is asked of Folders and not spelled out here, so the checks look where
    // that class puts the working folder of the named program.
    return Folders::under(root, program).working;
}

QString countOf(const QString& folder, const QString& table) {
    Store store(folder);
    // A table that does not exist yet is told as 0, so progress can be read before the first
    // action is stored.
    const Table* found = store.find(table);
    return QString("%1 %2").arg(found ? found->count() : 0).arg(table);
}

const std::vector<KillCase>& killCases() {
    // The list is built once, at the first call, and lives until the program ends, so references
    // to its cases stay valid.
    static const std::vector<KillCase> cases = [] {
        std::vector<KillCase> all = storeCases();
        std::ranges::move(listCases(), std::back_inserter(all));
        all.push_back(ratesCase());
        return all;
    }();
    return cases;
}

} // namespace nb::killing
