/*
 * Each restore first checks that its copy exists, then swaps the cells inside one memory change
 * that ends by showing them from cell 1. Freezing changes no cell.
 */
#include "memory/operations/restoring.h"

#include "memory/memory.h"
#include "memory/settings.h"
#include "platform/tables/store.h"

namespace nb::memory {

namespace {

void replaceCells(Memory& memory, Backup backup, const std::function<void()>& replace) {
    memory.change(backup, [&] {
        replace();
        memory.showFrom(1);
    });
}

} // namespace

void restoreBackup(Memory& memory, int generation) {
    if (memory.backups().has(generation))
        replaceCells(memory, Backup::Skip, [&] { memory.backups().restore(generation); });
}

void undoLatestChange(Memory& memory) {
    // Skip matters here: a backup taken first would itself become the newest, and the exchange
    // would bring back the state just saved.
    if (memory.backups().has(1))
        replaceCells(memory, Backup::Skip, [&] { memory.backups().exchangeWithNewest(); });
}

void freeze(Memory& memory, const QDateTime& now) {
    memory.backups().freeze();
    memory.store().set(settings::frozenAt, now);
    memory.acknowledged(Feedback::Frozen);
}

void restoreFrozen(Memory& memory) {
    if (memory.backups().hasFrozen())
        replaceCells(memory, Backup::Take, [&] { memory.backups().restoreFrozen(); });
}

} // namespace nb::memory
