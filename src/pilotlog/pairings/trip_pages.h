#pragma once

#include "platform/tables/field.h"

#include <QDate>

#include <map>
#include <utility>

namespace nb {
class Store;
class Record;
} // namespace nb

namespace nb::pilotlog {

/// The trips of the pilot's schedule, each with the text that the calendar keeps for it.
struct TripSchema : Schema {
    using Schema::Schema;
    TextField key{*this, "tripnum", FieldWidth{15}};
    TextField text{*this, "trippatt"};
    /// The day that the calendar starts it on.
    DateField start{*this, "tripdate"};
};

inline const TripSchema tripTable{"Trips"};

/// Who flew with the pilot on a pairing that started on a day.
struct PilotNameSchema : Schema {
    using Schema::Schema;
    TextField pairing{*this, "pairing", FieldWidth{4}};
    DateField date{*this, "pdate"};
    TextField name{*this, "pilotname", FieldWidth{35}};
};

inline const PilotNameSchema pilotNameTable{"PilotNames"};

/// The other pilot of each pairing, by its number and its start date.
using OtherPilots = std::map<std::pair<QString, QDate>, QString>;

/// Keeps the other pilots, each in place of one kept before for the same pairing and date, so that
/// the log pages made later from the calendar's trip carry the name.
void rememberOtherPilots(Store& store, const OtherPilots& pilots);

/// The calendar marks an overlapping trip with a flag or with any text.
bool isOverlap(const Value& mark);

/// Appends to `ManAddFlights` one row without times for every flight of the trip that the
/// calendar day names (its overlapping trip when `overlap` is set), dated from `start`.
/// Nothing is added for a day whose trip is unknown; a trip text whose first day cannot be found,
/// or does not begin with a flight, is an error.
void addTripPages(Store& store, Record day, const QDate& start, bool overlap);

} // namespace nb::pilotlog
