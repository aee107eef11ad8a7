#include "pilotlog/startup/migrations.h"

#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <QDir>

namespace nb::pilotlog {
namespace {

/// Makes empty tables with the structure of `model`.
void createLike(Store& store, Table& model, const QStringList& names) {
    for (const QString& name : names)
        store.create(name, model.fields());
}

/// One step of the migration: it runs when the table `when` is there.
struct Migration {
    QString when;
    std::function<void(Store&, Table&)> run;
};

const Migration migrations[]{
    {"h2",
     [](Store& store, Table& old) {
         store.copy(old, "Holidays");
         store.drop(old.name());
     }},
    {"logpagex",
     [](Store& store, Table& old) {
         createLike(store, old, {"logpage", "logpage2"});
         store.drop(old.name());
     }},
    {"bucketdates2",
     [](Store& store, Table& old) {
         Table& buckets = store.create("bucketdates", old.fields());
         buckets.resize(6);
         if (buckets.findField("numbuckets") >= 0)
             buckets[1].setValue("numbuckets", 2);
         store.drop(old.name());
     }},
    {"schedgrid3",
     [](Store& store, Table& old) {
         createLike(store, old, {"schedgrid", "schedgrid2"});
         store.drop(old.name());
     }},
    {"sgridbig2",
     [](Store& store, Table& old) {
         createLike(store, old, {"sgridbig"});
         store.drop(old.name());
     }},
};

void removeScratchFiles(const QString& folder) {
    QDir own(folder);
    for (const QString& name : own.entryList({"*.tmp"}, QDir::Files))
        own.remove(name);
}

/// An older options table becomes the template's layout; nothing of this step is allowed to stop
/// the start, so whatever fails leaves the table as it was.
void migrateBidOptions(Store& store) {
    Table* options = store.find("BSOptions");
    Table* layout = store.find("BSOptions3");
    if (!options || !layout || options->fields().size() == 11)
        return;
    try {
        store.atomically([&] {
            layout->appendFrom(*options);
            store.copy(*layout, "BSOptions");
            Table& migrated = store.table("BSOptions");
            if (!migrated.isEmpty()) {
                if (migrated.findField("lgenfbs") >= 0)
                    migrated.last().setValue("lgenfbs", true);
                if (migrated.findField("showtdo") >= 0)
                    migrated.last().setValue("showtdo", false);
            }
            store.drop("BSOptions3");
        });
    } catch (const Error&) {
    }
}

/// Empties `target` and gives it the records of `source`, field by field name.
void refill(Table& target, Table& source) {
    target.clear();
    target.appendFrom(source);
}

} // namespace

void migrateOlderTables(Store& store, const QString& folder) {
    if (!store.exists("yinc"))
        createLike(store, store[calendarYearTable], {"yinc"});
    for (const Migration& migration : migrations) {
        if (Table* old = store.find(migration.when))
            migration.run(store, *old);
    }
    removeScratchFiles(folder);
    if (Table* airports = store.find("naap")) {
        refill(store[airportTable], *airports);
        store.drop(airports->name());
    }
    migrateBidOptions(store);
}

void makeWorkingCopies(Store& store) {
    const char* const copies[][2]{
        {"OrderedBidSched2", "OrderedBidSched"},
        {"Schedulesfb2", "Schedulesfb"},
        {"Bidscript2", "Bidscript"},
        {"htmlmonths2", "htmlmonths"},
        {"ScreenParams2", "ScreenParams"},
        {"Addmtrips22", "Addmtrips2"},
        {"FixedTrips2", "FixedTrips"},
        {"Holidays2", "Holidays"},
        {"BSOptions2", "BSOptions"},
        {"BMPairings2", "BMPairings"},
        {"NewBmScheds2", "NewBmScheds"},
        {"Schedules2", "Schedules"},
        {"Daysoff2", "Daysoff"},
    };
    for (const auto& [copy, original] : copies) {
        if (Table* source = store.find(original); source && !store.exists(copy))
            store.copy(*source, copy);
    }
}

void takeNewProfileLayout(Store& store) {
    // The declared profile gains the fields of a newer layout by itself and keeps every value, so
    // the shipped table has done its work once it is seen.
    if (store.find("Profilen")) {
        store[profileTable].open();
        store.drop("Profilen");
    }
}

void updateProfileLayout(Store& store) {
    Table* layout = store.find("Profile3");
    Table& profile = store[profileTable];
    if (!layout || layout->fields().size() == profile.fields().size())
        return;
    refill(*layout, profile);
    layout->resize(std::min(layout->count(), 1));
    refill(profile, *layout);
}

} // namespace nb::pilotlog
