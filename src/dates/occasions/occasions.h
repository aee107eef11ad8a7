#pragma once

#include "dates/occasions/occasion_table.h"
#include "platform/tables/record.h"

#include <vector>

namespace nb {
struct Context;
}

/// What is done to the table of occasions, without any window.
namespace nb::dates {

/// Adds an occasion, in the place of one marked as deleted if such a one is to be seen.
void addOccasion(Table& occasions, const QString& name, QDate date);

/// Removes an occasion for good, and its lines from the companion's calendar if that is open.
void deleteOccasion(Context& context, Record occasion);

/// Brings the companion's calendar up to date with the occasions, if it is open.
void updateCompanionCalendar(Context& context);

/// Sorts the records, and notes the order in each.
void sortOccasions(Table& occasions, OccasionOrder order);

/// The next anniversary of an occasion.
struct Anniversary {
    Record occasion;
    QDate date;
};

/// Stores in every dated occasion its next anniversary from `today` on, sought from `year` on, and
/// gives these, the nearest first.
std::vector<Anniversary> updateAnniversaries(Table& occasions, QDate today, int year);

/// "- Ann -  Friday, March 7 -  Age 35 in 6 days".
QString upcomingLine(const Anniversary& anniversary);

/// Marks the first of the occasions with the fewest days until, and no other.
void markNextOccasion(Table& occasions);

} // namespace nb::dates
