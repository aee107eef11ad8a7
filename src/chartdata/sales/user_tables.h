#pragma once

#include "platform/script/routines.h"

namespace nb {
struct Context;
class Store;
} // namespace nb

namespace nb::chartdata {

/// Makes the shipped `generictable`, the pattern of the users' own tables, known.
void declareUserTables(Store& store);

/// Tells the user that a table of that name is there already.
void tellTableExists(Context& context, const QString& name);

/// Registers the routines that make users' tables and fill and sum the selected one.
void addUserTableRoutines(Context& context, const Routines::Category& routines);

} // namespace nb::chartdata
