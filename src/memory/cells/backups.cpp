#include "memory/cells/backups.h"

#include "platform/tables/store.h"

#include <utility>

namespace nb::memory {

namespace {

constexpr const char* frozenName = "Frozenbackup";
constexpr const char* exchangeName = "CalcBackupx";

QString nameOf(int generation) {
    const QString newest = "calcbackup";
    return generation == 1 ? newest : newest + QString::number(generation);
}

} // namespace

Backups::Backups(Table& cells) : cells_(cells), store_(cells.store()) {
    store_.reserve({frozenName, exchangeName});
    for (int generation = 1; generation <= generations; ++generation)
        store_.reserve({nameOf(generation)});
}

bool Backups::take() {
    if (std::exchange(skipsNext_, false))
        return false;

    // Generations age by renaming, so that a backup copies the memory only once.
    store_.drop(nameOf(generations));
    for (int generation = generations - 1; generation >= 1; --generation) {
        if (has(generation))
            store_.rename(nameOf(generation), nameOf(generation + 1));
    }
    store_.copy(cells_, nameOf(1));
    return true;
}

bool Backups::has(int generation) const {
    return generation >= 1 && generation <= generations && store_.exists(nameOf(generation));
}

void Backups::restore(int generation) {
    restoreFrom(nameOf(generation));
}

void Backups::exchangeWithNewest() {
    store_.copy(cells_, exchangeName);
    restore(1);
    store_.rename(exchangeName, nameOf(1));
}

bool Backups::hasFrozen() const {
    return store_.exists(frozenName);
}

void Backups::freeze() {
    store_.copy(cells_, frozenName);
    skipsNext_ = true;
}

void Backups::restoreFrozen() {
    restoreFrom(frozenName);
}

void Backups::restoreFrom(const QString& tableName) {
    store_.copy(store_.table(tableName), cells_.name());
}

} // namespace nb::memory
