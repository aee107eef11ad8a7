// The store's transactions: actions, all-or-nothing work and the announcing of changes.

#include "platform/core/error.h"
#include "platform/tables/storage/database.h"
#include "platform/tables/store.h"

#include <QScopedValueRollback>

#include <utility>

namespace nb {

void Store::commit() {
    // Listeners run first, so what they write is saved in the same action.
    announceChanges();
    if (atomicDepth_ == 0)
        saveAction();
}

void Store::rollBack() {
    database_->abandonTransaction();
    ++rollBacks_;
    hasWrites_ = false;
    reloadTables();
}

void Store::atomically(const std::function<void()>& work) {
    // Going through `write` hands over earlier changes before the savepoint, so taking back the
    // work leaves them in place.
    write([this] { database_->run("SAVEPOINT work"); });
    const QScopedValueRollback depth(atomicDepth_, atomicDepth_ + 1);
    const int rollBacksBefore = rollBacks_;
    try {
        work();
    } catch (...) {
        // The savepoint still exists only if nothing rolled back the whole transaction meanwhile.
        // `ROLLBACK TO` keeps it on SQLite's stack, hence the `RELEASE`.
        if (rollBacks_ == rollBacksBefore && database_->isInTransaction()) {
            database_->run("ROLLBACK TO work; RELEASE work");
            reloadTables();
        } else {
            rollBack();
        }
        throw;
    }
    if (rollBacks_ != rollBacksBefore) {
        // The start of the work is lost, so its end must not last either.
        rollBack();
        throw Error("The change could not be saved and was taken back.");
    }
    database_->run("RELEASE work");
}

void Store::announceChanges() {
    // A listener may write in its turn; two that answer each other must not hang the program.
    constexpr int mostRounds = 8;
    for (int round = 0; hasNews_ && round < mostRounds; ++round) {
        bool announced = false;
        for (const auto& [key, table] : tables_) {
            // The revision is recorded before listeners run, so a change they make raises it again
            // and is announced in the next round.
            if (std::exchange(table->announcedRevision_, table->revision_) != table->revision_) {
                announced = true;
                table->changed();
            }
        }
        // A round that announced something calls for another; after eight such rounds the flag
        // stays set and the next call goes on.
        hasNews_ = announced;
    }
}

void Store::saveAction() {
    if (!hasWrites_)
        return;
    write([this] { database_->run("COMMIT"); });
    hasWrites_ = false;
    for (const auto& [key, table] : tables_)
        table->noteCommitted();
}

void Store::write(const std::function<void()>& statements) {
    try {
        if (!database_->isInTransaction())
            database_->run("BEGIN IMMEDIATE");
        hasWrites_ = true;
        // Memory goes to the database first, so that the statements see the tables as the program
        // does.
        for (const auto& [key, table] : tables_)
            table->save();
        statements();
    } catch (const Error&) {
        rollBack();
        throw;
    }
}

void Store::reloadTables() {
    for (const auto& [key, table] : tables_)
        table->forgetUnsaved();
    readCatalogue();
}

} // namespace nb
