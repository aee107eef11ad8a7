/*
 * Registers the script routines for coordinates and road distances. Some ask a web service, the
 * others read the last kept reply again without a request. Both services keep their reply in the
 * same place, so a parsing routine makes sense only after the matching request and before the next
 * one.
 */
#include "travel/web/web_routines.h"

#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/script/routines.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "travel/data/distance_tables.h"
#include "travel/web/geocoding.h"
#include "travel/web/road_distance.h"

#include <memory>

namespace nb::travel {
namespace {

// What a client gives for a distance that it did not obtain.
constexpr double noDistance = -1;

// With no reply kept yet this gives empty bytes, which both parsers read as no result.
QByteArray keptReply(Store& store) {
    Table& replies = store[lastReply];
    return replies.isEmpty() ? QByteArray() : replies.first()[lastReply.json].toUtf8();
}

/// A record of the two numbers, or nothing when the service could not be reached.
Value coordinatesRecord(Context& context, const QString& place) {
    const std::optional<lib::Place> found = locatePlace(context, place);
    // An empty value tells a script that the service was not reached. A record with 0 and 0 means
    // it answered without usable coordinates.
    if (!found)
        return {};
    auto record = std::make_shared<ScriptObject>();
    record->addValue("Latitude", found->latitude);
    record->addValue("Longitude", found->longitude);
    return ObjectRef(std::move(record));
}

} // namespace

// The routines keep a reference to the context, which must therefore outlive them.
void addWebRoutines(Context& context) {
    const auto routines = context.routines.category("Travel");
    routines.add(
        "getlocationcoordinates(cPlace)",
        [&context](const QString& place) { return coordinatesRecord(context, place); },
        "Where a place is: a record of its Latitude and Longitude, 0 and 0 when it is not found.");
    routines.add(
        "GetLatLong(cPlace)", [&context](const QString& place) { return coordinatesRecord(context, place); },
        "The same as getlocationcoordinates.");
    routines.add(
        "Parselljson()",
        [&context] {
            // If the last reply was a distance reply, it holds no coordinates at this level and
            // both numbers become 0.
            const lib::Place place = parseCoordinates(keptReply(context.store)).value_or(lib::Place{});
            return shortestText(place.latitude) + ':' + shortestText(place.longitude);
        },
        "The latitude and longitude of the last geocoding reply, as \"latitude:longitude\".");
    routines.add(
        "GetDrivingDistance(cOrigin, cDestination)",
        [&context](const QString& origin, const QString& destination) {
            // Scripts get a plain number, so a missing distance becomes -1, a value no parsed
            // distance can have because the pattern takes no minus sign.
            return fetchRoadMiles(context.desktop, context.store, origin, destination).value_or(noDistance);
        },
        "The road distance in miles between two places, or -1 when none was obtained.");
    routines.add(
        "ParseDistanceFromJson()",
        [&context] { return parseRoadMiles(keptReply(context.store)).value_or(noDistance); },
        "The road distance in miles of the last distance reply, or -1.");
}

} // namespace nb::travel
