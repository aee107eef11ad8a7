// Whatever the working folder's database holds, the store opens it, or sets it aside and starts
// anew, and every value it reads is one that a table may hold.

#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace nb;

namespace {

struct CellSchema : Schema {
    using Schema::Schema;
    NumberField amount{*this, "amount"};
    TextField label{*this, "label"};
    FlagField checked{*this, "checked"};
    DateField day{*this, "day"};
};

const CellSchema cells{"Cells", 3};

/// Reads every value of every table, and changes one, as a start-up and a first action do.
void workOn(Store& store) {
    Table& own = store[cells];
    for (const QString& name : store.tableNames()) {
        const Table& table = store.table(name);
        for (int number = 1; number <= std::min(table.count(), 50); ++number)
            for (int field = 0; field < static_cast<int>(table.fields().size()); ++field)
                if (const Value& value = table.value(number, field);
                    value.isNumber() && !std::isfinite(value.number()))
                    std::abort();
    }
    own.append({{cells.amount, 2.5}, {cells.label, QString("new")}});
    store.commit();
}

} // namespace

/// With NUMBRAVA_SEED_FOLDER set, writes a sound database there to start from, and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const QString folder = qEnvironmentVariable("NUMBRAVA_SEED_FOLDER"); !folder.isEmpty()) {
        {
            Store store(folder);
            Table& table = store[cells];
            table.append({{cells.amount, 1.5}, {cells.label, QString("one")}, {cells.checked, true}});
            store.commit();
        }
        QFile::remove(folder + "/tables.db-wal");
        QFile::remove(folder + "/tables.db-shm");
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QTemporaryDir folder;
    QFile file(Store::databasePath(folder.path()));
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size));
    file.close();
    try {
        Store store(folder.path());
        workOn(store);
    } catch (const Error&) {
        // An ordinary error, told to the user, is a right answer.
    }
    return 0;
}
