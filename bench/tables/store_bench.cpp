/*
 * Times the table store against SQLite driven directly, or against itself at another size, and
 * hands each pair of timings to reportRatio with a name and a bar. The first callable of a Timed
 * is the work; the second, where there is one, has to run before it, since it builds, reopens or
 * closes the store that the work starts from. FilledStore and BareTable each keep their database
 * in a temporary folder of their own, so no case meets another's records.
 */
#include "platform/tables/store.h"
#include "ratio.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <deque>
#include <optional>

using namespace nb;
using namespace nb::bench;

namespace {

// The inherited constructor lets Starting make many schemas of this shape, each under its own
// name.
struct SampleSchema : Schema {
    using Schema::Schema;
    NumberField value{*this, "value"};
    TextField label{*this, "label"};
    FlagField checked{*this, "checked"};
};
const SampleSchema samples{"Samples"};

constexpr int manyRecords = 100'000;

void appendSamples(Table& table, int count) {
    const QString label = "A label";
    for (int index = 0; index < count; ++index)
        table.append({{samples.value, index + 0.5}, {samples.label, label}, {samples.checked, true}});
    table.store().commit();
}

/// The same table in SQLite alone, set up as the store sets it up.
class BareTable {
public:
    BareTable() {
        sqlite3_open_v2(folder_.filePath("bare.db").toUtf8(), &database_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = OFF;"
            "CREATE TABLE samples (value REAL, label TEXT, checked INT)");
    }
    // The body runs before the members are destroyed, so the database is closed before folder_
    // deletes its file. sqlite3_close refuses while a statement is left, so forEachRecord
    // finalizes its own.
    ~BareTable() { sqlite3_close(database_); }

    void run(const char* sql) { sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

    void insert() {
        forEachRecord("INSERT INTO samples VALUES (?, ?, ?)", [](sqlite3_stmt* insert, int index) {
            sqlite3_bind_double(insert, 1, index + 0.5);
            sqlite3_bind_text(insert, 2, "A label", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, 1);
        });
    }

    // Rowids in a fresh table count from 1, so index 0 reaches the first record and index 99,999
    // the last. Without insert() beforehand no row matches.
    void update() {
        forEachRecord("UPDATE samples SET value = value + 1 WHERE rowid = ?",
                      [](sqlite3_stmt* update, int index) { sqlite3_bind_int(update, 1, index + 1); });
    }

private:
    // The statement is compiled once and run for each record inside one transaction; without
    // BEGIN, SQLite would commit after every record. `bind` is a plain function pointer, so only
    // lambdas without captures fit.
    void forEachRecord(const char* sql, void (*bind)(sqlite3_stmt*, int)) {
        run("BEGIN");
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
        for (int index = 0; index < manyRecords; ++index) {
            bind(statement, index);
            sqlite3_step(statement);
            // A statement that has been stepped takes no new bindings until it is reset.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        run("COMMIT");
    }

    QTemporaryDir folder_;
    sqlite3* database_ = nullptr;
};

/// A store in a folder of its own, with so many samples.
struct FilledStore {
    explicit FilledStore(int count) { appendSamples(table(), count); }
    Table& table() { return (*store)[samples]; }
    // Destroys the old store before the new one opens the same folder, so a Table& fetched earlier
    // must be fetched again through table().
    void reopen() { store.emplace(folder.path()); }

    QTemporaryDir folder;
    std::optional<Store> store{folder.path()};
};

/// Counting a table and reaching records all over it, none of which is in memory.
Timed reaching(FilledStore& filled) {
    constexpr int stops = 7;
    return {[&filled] {
                Table& table = filled.table();
                // Records count from 1. With 1,000,000 of them the stops run 1, 142,858 and so on
                // to 857,143; with 1,000 they run from 1 to 853.
                for (int stop = 0; stop < stops; ++stop)
                    benchmark::DoNotOptimize(table[table.count() / stops * stop + 1][samples.value]);
            },
            [&filled] { filled.reopen(); }};
}

/// Removing records from the middle of a table one at a time, each in an action of its own, on a
/// table of that many records made afresh for each run.
Timed removingFromTheMiddle(std::optional<FilledStore>& filled, int count) {
    // At 1,000 records the holes pass their share and are closed once in each run.
    constexpr int removals = 200;
    return {[&filled] {
                Table& table = filled->table();
                for (int removal = 0; removal < removals; ++removal) {
                    table.remove(table.count() / 2);
                    filled->store->commit();
                }
            },
            // Reopening folds the filling's log into the file, which would otherwise fall to the first
            // removal.
            [&filled, count] {
                filled.emplace(count);
                filled->reopen();
            }};
}

} // namespace

// Both optionals start empty and are filled by the second callables, so each run appends to an
// empty table and not on top of the last run's records.
RATIO_BENCHMARK(Appending) {
    std::optional<FilledStore> filled;
    std::optional<BareTable> bare;
    reportRatio("append 100,000 records against a bare insert loop", 2,
                Timed{[&] { appendSamples(filled->table(), manyRecords); }, [&] { filled.emplace(0); }},
                Timed{[&] { bare->insert(); }, [&] { bare.emplace(); }});
}

RATIO_BENCHMARK(Reaching) {
    FilledStore many(1'000'000), few(1'000);
    reportRatio("count and read record n of 1,000,000 against 1,000", 2, reaching(many), reaching(few), 20);
}

RATIO_BENCHMARK(Updating) {
    FilledStore filled(manyRecords);
    const auto update = [&] {
        for (const Record sample : filled.table())
            sample.set(samples.value, sample[samples.value] + 1);
        filled.store->commit();
    };
    BareTable bare;
    bare.insert();
    reportRatio("update 100,000 records against a bare update loop", 2, Timed{update},
                Timed{[&] { bare.update(); }});
}

// Both sides make the same 200 removals, so a cost that grew in step with the table would show as
// a ratio near 100.
RATIO_BENCHMARK(Removing) {
    std::optional<FilledStore> many, few;
    reportRatio("remove a record from the middle of 100,000 against 1,000, one action each", 2,
                removingFromTheMiddle(many, manyRecords), removingFromTheMiddle(few, 1'000));
}

RATIO_BENCHMARK(Copying) {
    FilledStore filled(manyRecords);
    // The first run finds no "Newer" and only copies; each later run first renames the copy that
    // the run before it left.
    const auto rollBackups = [&] {
        if (filled.store->exists("Newer"))
            filled.store->rename("Newer", "Older");
        filled.store->copy(filled.table(), "Newer");
        filled.store->commit();
    };
    BareTable bare;
    bare.insert();
    const auto bareCopy = [&] {
        bare.run("BEGIN; DROP TABLE IF EXISTS copy; CREATE TABLE copy AS SELECT * FROM samples; COMMIT");
    };
    reportRatio("rename and copy 100,000 records against a bare copy", 1.5, Timed{rollBackups},
                Timed{bareCopy});
}

RATIO_BENCHMARK(Starting) {
    // A deque leaves its elements where they are as it grows. The fields are built with a
    // reference to their schema, so a schema must not move.
    std::deque<SampleSchema> schemas;
    FilledStore filled(0);
    for (int index = 0; index < 80; ++index)
        appendSamples((*filled.store)[schemas.emplace_back(QString("Table%1").arg(index))], 100);
    const auto start = [&] {
        filled.reopen();
        for (const Schema& schema : schemas)
            filled.store->declare(schema);
    };
    const auto close = [&] { filled.store.reset(); };
    const auto bareStart = [&] {
        sqlite3* database = nullptr;
        sqlite3_open(Store::databasePath(filled.folder.path()).toUtf8(), &database);
        // sqlite3_open puts off reading the file until a statement needs it, so the check is what
        // makes this side read the tables.
        sqlite3_exec(database, "PRAGMA quick_check", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    };
    reportRatio("start with 80 tables against opening and checking the file", 2, Timed{start, close},
                Timed{bareStart, close});
}
