/*
 * Defines the travel tables and declares them to the store together with travel settings. The last
 * web reply is kept in a single record that each new reply overwrites, and a saved pair is looked
 * up by its key.
 */
#include "travel/data/distance_tables.h"

#include "platform/tables/store.h"

namespace nb::travel {

const AirportSchema worldAirports{"WorldAirports", ":/travel/airports.csv"};
// Filled from the same file as the first table, so a row number means the same airport in both.
const AirportSchema secondWorldAirports{"WorldAirports2", ":/travel/airports.csv"};
const WaypointSchema waypoints{"Waypoints"};
const PairSchema distancePairs{"DistanceCombination"};
const ReplySchema lastReply{"LLResponse", 1};
const AircraftSpeedSchema aircraftSpeeds{"AircraftSpeeds", ":/travel/aircraft_speeds.csv"};

void keepLastReply(Store& store, const QString& text) {
    Table& replies = store[lastReply];
    // Before the first reply there may be no record, and first() below needs one to write to.
    if (replies.isEmpty())
        replies.append();
    replies.first().set(lastReply.json, text);
}

bool isPairSaved(Store& store, const QString& key) {
    return store[distancePairs].find(distancePairs.key, key).has_value();
}

void declareDistanceTables(Store& store) {
    store.declare(worldAirports, secondWorldAirports, waypoints, distancePairs, lastReply, aircraftSpeeds,
                  distanceUnit, distanceCommas, firstAirportRow, secondAirportRow, latitudeSide,
                  longitudeSide, driveSpeed, driveSpeedInKilometres, hoursPerDay, homeLocation, firstPointRow,
                  secondPointRow, labelsByIdentifier, pairsHeight);
}

} // namespace nb::travel
