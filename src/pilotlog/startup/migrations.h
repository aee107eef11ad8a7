#pragma once

#include <QString>

namespace nb {
class Store;
}

namespace nb::pilotlog {

/// Brings tables of older versions to the present layout, and makes the working copies that the
/// calendar edits, each only when it is missing. Scratch files (".tmp") of the program's own
/// folder `folder` are removed; no other folder is touched.
void migrateOlderTables(Store& store, const QString& folder);
void makeWorkingCopies(Store& store);

/// When a profile of a newer layout has been shipped (`Profilen`), moves the pilot's values into
/// it by field name.
void takeNewProfileLayout(Store& store);
/// When the template `Profile3` differs from the profile in its fields, keeps only the profile's
/// first record in the template's layout.
void updateProfileLayout(Store& store);

} // namespace nb::pilotlog
