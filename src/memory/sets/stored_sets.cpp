/*
 * Keeps each stored set in a table of its own, named by a record in the catalogue. Saving copies
 * the memory's cells into such a table, and showing copies them on to the shown table and rounds
 * them there. A transfer fills the memory from the shown table, so the set must have been shown
 * first. Sets are addressed by their position in the catalogue, from 1.
 */
#include "memory/sets/stored_sets.h"

#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/desktop/random.h"
#include "platform/output/workbooks/worksheet.h"
#include "platform/output/workbooks/xls.h"
#include "platform/tables/store.h"

#include <QRegularExpression>

namespace nb::memory {

namespace {

constexpr int nameDigits = 6;
constexpr int highestTableNumber = 100000;
constexpr int scientificPosition = 12;
constexpr int scientificDecimals = 11;

QString randomTableName(Store& store, Random& random) {
    QString name;
    // Draws again while the name is taken. The padding makes 4217 into CalcMemory_004217, the form
    // that isSetTableName accepts.
    do
        name =
            QString("CalcMemory_%1").arg(random.between(0, highestTableNumber), nameDigits, 10, QChar('0'));
    while (store.exists(name));
    return name;
}

} // namespace

StoredSets::StoredSets(Memory& memory, Random& random)
    : memory_(memory), store_(memory.store()), random_(random) {}

Table& StoredSets::catalogue() const {
    return store_[setCatalogue];
}

Table& StoredSets::shown() const {
    return store_[shownSet];
}

int StoredSets::count() const {
    return catalogue().count();
}

Record StoredSets::entry(int set) const {
    return catalogue()[set];
}

Table& StoredSets::tableOf(int set) const {
    const QString name = QString(entry(set)[setCatalogue.tableName]).trimmed();
    if (!isSetTableName(name))
        throw Error(QString("The stored set names the table \"%1\", which is no stored set's.").arg(name));
    if (Table* table = store_.find(name))
        return *table;
    // A set whose table is gone gets an empty one with the memory's fields, so callers need not
    // handle its absence.
    return store_.create(name, memory_.cells().table().fields());
}

QByteArray StoredSets::workbookOf(int set) const {
    // The header row names the columns as written here, whatever the fields' own spelling.
    const QStringList columns{"Label", "memoryn", "Checked"};
    output::Worksheet sheet = output::worksheetOf(tableOf(set), columns);
    sheet.headers = columns;
    return output::toXls(sheet, output::LongTexts::Cut);
}

void StoredSets::fillFromMemory(Table& target) {
    target.clear();
    target.appendFrom(memory_.cells().table());
}

int StoredSets::saveNew(int decimalsPosition, const QDateTime& now) {
    const QString tableName = randomTableName(store_, random_);
    Table& table = store_.create(tableName, memory_.cells().table().fields());
    fillFromMemory(table);
    // With three sets the new one is "Memory #4". Its record is appended last, so the number
    // returned is also its position.
    const int number = count() + 1;
    catalogue().append({{setCatalogue.number, number},
                        {setCatalogue.numberText, QString::number(number)},
                        {setCatalogue.name, QString("Memory #%1").arg(number)},
                        {setCatalogue.madeAt, now},
                        {setCatalogue.tableName, tableName},
                        {setCatalogue.decimals, decimalsPosition},
                        {setCatalogue.charted, false}});
    return number;
}

// The set keeps its name and its time of making; only the cells and the decimals position change.
void StoredSets::overwrite(int set, int decimalsPosition) {
    fillFromMemory(tableOf(set));
    entry(set).set(setCatalogue.decimals, decimalsPosition);
}

void StoredSets::show(int set) {
    Table& copy = shown();
    copy.clear();
    copy.appendFrom(tableOf(set));
    round(entry(set)[setCatalogue.decimals]);
}

// The shown table must still hold this same set, because its rows replace all of the set's.
void StoredSets::keepEdits(int set) {
    Table& table = tableOf(set);
    table.clear();
    table.appendFrom(shown());
}

void StoredSets::transfer(int set, TransferChoice choice, int decimalsPosition) {
    Table& table = tableOf(set);
    Table& cells = memory_.cells().table();
    memory_.change(Backup::Take, [&] {
        // The old memory is copied before it is cleared or added to, as it becomes the set's
        // content below. With 5 cells in memory and 3 in the set, append with swap puts 8 in
        // memory, before compressing, and 5 in the set.
        if (choice.swap)
            store_.copy(cells, swapCopy.tableName());
        if (!choice.append)
            cells.clear();
        cells.appendFrom(shown());
        if (choice.swap) {
            table.clear();
            table.appendFrom(store_[swapCopy]);
            entry(set).set(setCatalogue.decimals, decimalsPosition);
            // This refills the shown table, so it must come after the memory has taken its cells
            // from there.
            show(set);
        }
        // The enclosing change was already told to take a backup, so none is asked for here.
        compress(memory_, Backup::Skip);
        memory_.reformat();
    });
}

void StoredSets::rename(int set, const QString& name) {
    entry(set).set(setCatalogue.name, name.trimmed());
}

void StoredSets::remove(int set) {
    const QString name = QString(entry(set)[setCatalogue.tableName]).trimmed();
    // A record with an unfit table name is still removed, but the table it names is left alone.
    if (isSetTableName(name))
        store_.drop(name);
    catalogue().remove(set);
}

void StoredSets::round(int position) {
    // Position 4 gives 3 decimals, anything below 1 counts as 1 and gives none, and 12 or more
    // gives 11.
    const int decimals = position >= scientificPosition ? scientificDecimals : std::max(position, 1) - 1;
    for (Record cell : shown())
        cell.set(shownSet.shownValue, roundTo(cell[shownSet.value], decimals));
}

// The match is case-sensitive and takes any part of the name, so "1" finds both "Memory #1" and
// "Memory #12".
std::vector<int> StoredSets::setsContaining(const QString& text) const {
    std::vector<int> sets;
    for (Record set : catalogue())
        if (QString(set[setCatalogue.name]).contains(text))
            sets.push_back(set.number());
    return sets;
}

} // namespace nb::memory
